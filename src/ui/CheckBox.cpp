#include "ui/CheckBox.h"

namespace duvo {

TCheckBox::TCheckBox(TComponent* owner, TWinControl* parent, std::string name)
    : TWinControl(owner, parent, std::move(name)) {
    makeFocusable();
    SetParentColor(true);
    SetBounds(0, 0, 97, 17);
}

void TCheckBox::SetCaption(std::string caption) {
    update(caption_, std::move(caption), Change::Caption);
}

void TCheckBox::SetChecked(bool checked) {
    if (!update(checked_, checked, Change::Checked)) {
        return;
    }
    Click();
}

void TCheckBox::keyPressDefault(char32_t key) {
    if (key == U' ') {
        SetChecked(!checked_);
    }
}

}  // namespace duvo
