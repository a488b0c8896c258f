#pragma once
// List boxes. Setting ItemIndex from code runs nothing; a person's pick runs
// OnClick. Reading an item past the end is an error. A check list box keeps a
// check mark with each item.

#include <cstdint>
#include <string>

#include "ui/Control.h"
#include "ui/Strings.h"

namespace duvo {

class TListBox : public TWinControl {
public:
    TListBox(TComponent* owner, TWinControl* parent, std::string name);

    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool sorted);
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    void Clear() { items_.Clear(); }
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int h);
    // The first item in view.
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int index);

    // User action: the person clicks an item.
    void pick(int index);

protected:
    void keyDownDefault(std::uint16_t& key, TShiftState shift) override;
    virtual void itemsChanged(StringsChange what, int index);
    void picked(int index);

private:
    TStrings items_;
    int itemIndex_ = -1;
    int itemHeight_ = 13;
    int topIndex_ = 0;
};

class TCheckListBox : public TListBox {
public:
    TCheckListBox(TComponent* owner, TWinControl* parent, std::string name);

    bool Checked(int index) const { return Items().Data(index) != 0; }
    void SetChecked(int index, bool checked);

    TNotifyEvent OnClickCheck;

    // User action: the person clicks the check mark of an item.
    void toggle(int index);

protected:
    void keyPressDefault(char32_t key) override;
};

}  // namespace duvo
