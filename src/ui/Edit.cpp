#include "ui/Edit.h"

namespace duvo {

TEdit::TEdit(TComponent* owner, TWinControl* parent, std::string name)
    : TWinControl(owner, parent, std::move(name)) {
    makeFocusable();
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
}

void TEdit::changed() {
    notify(Change::Text);
    postChange(OnChange);
}

void TEdit::SetText(std::string text) {
    if (text == buffer_.text) {
        return;
    }
    buffer_.reset(std::move(text));
    changed();
}

void TEdit::Clear() {
    buffer_.reset({});
    changed();
}

void TEdit::SetMaxLength(int n) {
    assign(maxLength_, n);
}

void TEdit::SetReadOnly(bool on) {
    assign(readOnly_, on);
}

void TEdit::SetPasswordChar(char32_t c) {
    assign(passwordChar_, c);
}

void TEdit::SetSelStart(int start) {
    buffer_.select(start, 0);
    notify(Change::Property);
}

void TEdit::SetSelLength(int length) {
    buffer_.select(buffer_.selStart, length);
    notify(Change::Property);
}

void TEdit::SelectAll() {
    buffer_.select(0, buffer_.length());
    notify(Change::Property);
}

void TEdit::keyDownDefault(std::uint16_t& key, TShiftState shift) {
    if (key == VK_DELETE && !shift.Shift && !shift.Ctrl && !shift.Alt) {
        if (buffer_.deleteForward(readOnly_)) {
            changed();
        }
        return;
    }
    TWinControl::keyDownDefault(key, shift);
}

void TEdit::keyPressDefault(char32_t key) {
    if (buffer_.typeChar(key, maxLength_, readOnly_)) {
        changed();
    }
}

void TEdit::pasteText(const std::string& text) {
    userAction([this, text] {
        if (prepareForKeys(this) && buffer_.insert(text, maxLength_, readOnly_)) {
            changed();
        }
    });
}

void TEdit::selectByUser(int start, int length) {
    userAction([this, start, length] {
        if (prepareForKeys(this)) {
            buffer_.select(start, length);
        }
    });
}

}  // namespace duvo
