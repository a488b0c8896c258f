#include "ui/ListBox.h"

#include <algorithm>

namespace duvo {

TListBox::TListBox(TComponent* owner, TWinControl* parent, std::string name)
    : TWinControl(owner, parent, std::move(name)) {
    makeFocusable();
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
    items_.setOnChange([this](StringsChange what, int index) { itemsChanged(what, index); });
}

void TListBox::SetSorted(bool sorted) {
    items_.SetSorted(sorted);
    notify(Change::Property);
}

void TListBox::SetItemIndex(int index) {
    if (index < 0 || index >= items_.Count()) {
        index = -1;
    }
    update(itemIndex_, index, Change::ItemIndex);
}

void TListBox::SetItemHeight(int h) {
    assign(itemHeight_, h);
}

void TListBox::SetTopIndex(int index) {
    assign(topIndex_, std::clamp(index, 0, std::max(0, items_.Count() - 1)));
}

void TListBox::itemsChanged(StringsChange what, int index) {
    notify(Change::Items);
    switch (what) {
        case StringsChange::Inserted:
        case StringsChange::Deleted:
            update(itemIndex_, followSelection(itemIndex_, what, index), Change::ItemIndex);
            break;
        case StringsChange::Replaced:
            break;
        case StringsChange::Cleared:
        case StringsChange::Reset:
            if (itemIndex_ >= items_.Count() || what == StringsChange::Cleared) {
                SetItemIndex(-1);
            }
            topIndex_ = 0;
            break;
    }
}

void TListBox::picked(int index) {
    SetItemIndex(index);
    Click();
}

void TListBox::pick(int index) {
    userAction([this, index] {
        if (index < 0 || index >= items_.Count()) {
            return;
        }
        if (CanFocus() && !Focused()) {
            SetFocus();
        }
        picked(index);
    });
}

void TListBox::keyDownDefault(std::uint16_t& key, TShiftState shift) {
    if (key == VK_UP || key == VK_DOWN) {
        int next = itemIndex_ < 0 ? 0 : itemIndex_ + (key == VK_DOWN ? 1 : -1);
        if (next >= 0 && next < items_.Count() && next != itemIndex_) {
            picked(next);
        }
        return;
    }
    TWinControl::keyDownDefault(key, shift);
}

TCheckListBox::TCheckListBox(TComponent* owner, TWinControl* parent, std::string name)
    : TListBox(owner, parent, std::move(name)) {}

void TCheckListBox::SetChecked(int index, bool checked) {
    Items().SetData(index, checked ? 1 : 0);
}

void TCheckListBox::toggle(int index) {
    userAction([this, index] {
        if (index < 0 || index >= Items().Count()) {
            return;
        }
        SetChecked(index, !Checked(index));
        if (OnClickCheck) {
            OnClickCheck(this);
        }
    });
}

void TCheckListBox::keyPressDefault(char32_t key) {
    if (key == U' ' && ItemIndex() >= 0) {
        SetChecked(ItemIndex(), !Checked(ItemIndex()));
        if (OnClickCheck) {
            OnClickCheck(this);
        }
    }
}

}  // namespace duvo
