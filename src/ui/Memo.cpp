#include "ui/Memo.h"

namespace duvo {

TMemo::TMemo(TComponent* owner, TWinControl* parent, std::string name)
    : TWinControl(owner, parent, std::move(name)) {
    makeFocusable();
    SetColor(clWindow);
    SetBounds(0, 0, 185, 89);
    lines_.setOnChange([this](StringsChange, int) { linesChanged(); });
}

std::string TMemo::Text() const {
    std::string out;
    for (int i = 0; i < lines_.Count(); ++i) {
        if (i > 0) {
            out += "\r\n";
        }
        out += lines_[i];
    }
    return out;
}

void TMemo::SetText(const std::string& text) {
    if (text == Text()) {
        return;
    }
    lines_.SetText(text);
}

void TMemo::Clear() {
    lines_.Clear();
}

void TMemo::linesChanged() {
    if (editing_) {
        return;
    }
    notify(Change::Text);
    postChange(OnChange);
}

void TMemo::SetReadOnly(bool on) {
    assign(readOnly_, on);
}

void TMemo::SetBorderStyle(TBorderStyle s) {
    assign(borderStyle_, s);
}

void TMemo::SetMaxLength(int n) {
    assign(maxLength_, n);
}

void TMemo::SetWordWrap(bool on) {
    assign(wordWrap_, on);
}

void TMemo::edit(const std::function<bool(EditBuffer&)>& change) {
    EditBuffer buffer;
    buffer.multiLine = true;
    buffer.reset(Text());
    if (!change(buffer)) {
        return;
    }
    editing_ = true;
    lines_.SetText(buffer.text);
    if (buffer.text.size() >= 2 && buffer.text.compare(buffer.text.size() - 2, 2, "\r\n") == 0) {
        lines_.Add({});
    }
    editing_ = false;
    linesChanged();
}

void TMemo::keyPressDefault(char32_t key) {
    edit([&](EditBuffer& b) { return b.typeChar(key, maxLength_, readOnly_); });
}

void TMemo::pasteText(const std::string& text) {
    userAction([this, text] {
        if (prepareForKeys(this)) {
            edit([&](EditBuffer& b) { return b.insert(text, maxLength_, readOnly_); });
        }
    });
}

}  // namespace duvo
