#include "ui/CheckBox.h"

namespace duvo {

TCheckBox::TCheckBox(TComponent* owner, TWinControl* parent, std::string name)
    : TWinControl(owner, parent, std::move(name)) {
    makeFocusable();
    SetParentColor(true);
    SetBounds(0, 0, 97, 17);
}

void TCheckBox::SetCaption(std::string caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = std::move(caption);
    notify(Change::Caption);
}

void TCheckBox::SetChecked(bool checked) {
    if (checked == checked_) {
        return;
    }
    checked_ = checked;
    notify(Change::Checked);
    Click();
}

void TCheckBox::keyPressDefault(char32_t key) {
    if (key == U' ') {
        SetChecked(!checked_);
    }
}

}  // namespace duvo
