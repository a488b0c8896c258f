#pragma once
// A combo box: a drop-down list, or a drop-down with a text field. Setting
// ItemIndex from code runs nothing; an index out of range means no selection.
// A person's pick runs OnClick, then OnChange. Reading an item past the end
// gives the empty text.

#include <cstdint>
#include <string>

#include "ui/Control.h"
#include "ui/Strings.h"
#include "ui/TextEditing.h"

namespace duvo {

enum class TComboBoxStyle { csDropDown, csSimple, csDropDownList };

class TComboBox : public TWinControl {
public:
    TComboBox(TComponent* owner, TWinControl* parent, std::string name);

    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle style);
    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool sorted);
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    // The selected item's text in a drop-down list; the typed text otherwise.
    const std::string& Text() const { return buffer_.text; }
    // From code: no reaction. A drop-down list selects the item with that text.
    void SetText(std::string text);
    // Empties items and text.
    void Clear();
    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int n);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n);
    // The caret and selection in the text field, in characters.
    int SelStart() const { return buffer_.selStart; }
    int SelLength() const { return buffer_.selLength; }
    std::string SelText() const { return buffer_.selectedText(); }

    TNotifyEvent OnChange;

    // User actions: choosing an item from the list, pasting into the text field.
    void pick(int index);
    void pasteText(const std::string& text);
    // Places the caret or a selection in the text field before typing.
    void selectByUser(int start, int length);

protected:
    void keyDownDefault(std::uint16_t& key, TShiftState shift) override;
    void keyPressDefault(char32_t key) override;
    // Selection and text together, without reactions.
    void select(int index);
    // A person's choice: selection, then OnClick and OnChange.
    virtual void picked(int index);

private:
    void itemsChanged(StringsChange what, int index);
    void textTyped();

    TComboBoxStyle style_ = TComboBoxStyle::csDropDown;
    TStrings items_;
    int itemIndex_ = -1;
    EditBuffer buffer_;
    int dropDownCount_ = 8;
    int maxLength_ = 0;
};

}  // namespace duvo
