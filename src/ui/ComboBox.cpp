#include "ui/ComboBox.h"

#include "common/Collation.h"
#include "common/Utf8.h"

namespace duvo {

TComboBox::TComboBox(TComponent* owner, TWinControl* parent, std::string name)
    : TWinControl(owner, parent, std::move(name)) {
    makeFocusable();
    SetColor(clWindow);
    SetBounds(0, 0, 145, 21);
    items_.setOutOfRangeReadsEmpty(true);
    items_.setOnChange([this](StringsChange what, int index) { itemsChanged(what, index); });
}

void TComboBox::SetStyle(TComboBoxStyle style) {
    assign(style_, style);
    if (style_ == TComboBoxStyle::csDropDownList) {
        select(itemIndex_);
    }
}

void TComboBox::SetSorted(bool sorted) {
    items_.SetSorted(sorted);
    notify(Change::Property);
}

// Selection and text together, without reactions.
void TComboBox::select(int index) {
    if (index < 0 || index >= items_.Count()) {
        index = -1;
    }
    int before = itemIndex_;
    itemIndex_ = index;
    std::string text = index >= 0 ? items_[index] : std::string();
    bool textChanged = text != buffer_.text;
    if (textChanged) {
        buffer_.reset(std::move(text));
    }
    if (before != itemIndex_) {
        notify(Change::ItemIndex);
    }
    if (textChanged) {
        notify(Change::Text);
    }
}

void TComboBox::SetItemIndex(int index) {
    select(index);
}

void TComboBox::SetText(std::string text) {
    if (style_ == TComboBoxStyle::csDropDownList) {
        select(items_.IndexOf(text));
        return;
    }
    if (text != buffer_.text) {
        buffer_.reset(std::move(text));
        notify(Change::Text);
    }
    int match = items_.IndexOf(buffer_.text);
    if (match != itemIndex_) {
        itemIndex_ = match;
        notify(Change::ItemIndex);
    }
}

void TComboBox::Clear() {
    items_.Clear();
    select(-1);
}

void TComboBox::SetDropDownCount(int n) {
    assign(dropDownCount_, n);
}

void TComboBox::SetMaxLength(int n) {
    assign(maxLength_, n);
}

void TComboBox::itemsChanged(StringsChange what, int index) {
    notify(Change::Items);
    switch (what) {
        case StringsChange::Inserted:
        case StringsChange::Deleted:
            // A drop-down list shows no text once its selected item went.
            if (update(itemIndex_, followSelection(itemIndex_, what, index), Change::ItemIndex) &&
                itemIndex_ < 0 && style_ == TComboBoxStyle::csDropDownList) {
                buffer_.reset({});
                notify(Change::Text);
            }
            break;
        case StringsChange::Replaced:
            if (itemIndex_ == index && style_ == TComboBoxStyle::csDropDownList) {
                buffer_.reset(items_[index]);
                notify(Change::Text);
            }
            break;
        case StringsChange::Cleared:
            itemIndex_ = -1;
            buffer_.reset({});
            notify(Change::ItemIndex);
            notify(Change::Text);
            break;
        case StringsChange::Reset:
            select(itemIndex_);
            break;
    }
}

void TComboBox::picked(int index) {
    select(index);
    Click();
    if (OnChange) {
        OnChange(this);
    }
}

void TComboBox::pick(int index) {
    userAction([this, index] {
        if (index < 0 || index >= items_.Count()) {
            return;
        }
        if (TabStop() && CanFocus() && !Focused()) {
            SetFocus();
        }
        picked(index);
    });
}

void TComboBox::textTyped() {
    itemIndex_ = items_.IndexOf(buffer_.text);
    notify(Change::Text);
    notify(Change::ItemIndex);
    if (OnChange) {
        OnChange(this);
    }
}

void TComboBox::pasteText(const std::string& text) {
    userAction([this, text] {
        if (style_ != TComboBoxStyle::csDropDownList && prepareForKeys(this) &&
            buffer_.insert(text, maxLength_, false)) {
            textTyped();
        }
    });
}

void TComboBox::selectByUser(int start, int length) {
    userAction([this, start, length] {
        if (style_ != TComboBoxStyle::csDropDownList && prepareForKeys(this)) {
            buffer_.select(start, length);
        }
    });
}

void TComboBox::keyDownDefault(std::uint16_t& key, TShiftState shift) {
    if ((key == VK_UP || key == VK_DOWN) && !shift.Alt) {
        int next = itemIndex_ + (key == VK_DOWN ? 1 : -1);
        if (itemIndex_ < 0) {
            next = 0;
        }
        if (next >= 0 && next < items_.Count() && next != itemIndex_) {
            picked(next);
        }
        return;
    }
    if (key == VK_DELETE && style_ != TComboBoxStyle::csDropDownList && !shift.Shift && !shift.Ctrl &&
        !shift.Alt) {
        if (buffer_.deleteForward(false)) {
            textTyped();
        }
        return;
    }
    TWinControl::keyDownDefault(key, shift);
}

void TComboBox::keyPressDefault(char32_t key) {
    if (style_ != TComboBoxStyle::csDropDownList) {
        if (buffer_.typeChar(key, maxLength_, false)) {
            textTyped();
        }
        return;
    }
    if (key < 32) {
        return;
    }
    // A drop-down list jumps to the next item that starts with the letter.
    std::string letter = encodeUtf8(key);
    int n = items_.Count();
    for (int step = 1; step <= n; ++step) {
        int i = (itemIndex_ + step) % n;
        std::string item = items_[i];
        if (sameTextIgnoringCase(item.substr(0, utf8Offset(item, 1)), letter)) {
            if (i != itemIndex_) {
                picked(i);
            }
            return;
        }
    }
}

}  // namespace duvo
