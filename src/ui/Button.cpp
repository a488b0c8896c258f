#include "ui/Button.h"

namespace duvo {

TButton::TButton(TComponent* owner, TWinControl* parent, std::string name)
    : TWinControl(owner, parent, std::move(name)) {
    makeFocusable();
    SetBounds(0, 0, 75, 25);
}

void TButton::SetCaption(std::string caption) {
    update(caption_, std::move(caption), Change::Caption);
}

void TButton::SetDefault(bool on) {
    assign(default_, on);
}

void TButton::Click() {
    if (modalResult_ != mrNone) {
        if (TForm* form = parentForm()) {
            form->SetModalResult(modalResult_);
        }
    }
    TWinControl::Click();
}

void TButton::keyDownDefault(std::uint16_t& key, TShiftState shift) {
    if (key == VK_RETURN) {
        Click();
        return;
    }
    TWinControl::keyDownDefault(key, shift);
}

void TButton::keyPressDefault(char32_t key) {
    if (key == U' ') {
        Click();
    }
}

TBitBtn::TBitBtn(TComponent* owner, TWinControl* parent, std::string name)
    : TButton(owner, parent, std::move(name)) {}

void TBitBtn::SetGlyph(TPicture glyph) {
    assign(glyph_, std::move(glyph));
}

TSpeedButton::TSpeedButton(TComponent* owner, TWinControl* parent, std::string name)
    : TControl(owner, parent, std::move(name)) {
    SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetCaption(std::string caption) {
    update(caption_, std::move(caption), Change::Caption);
}

void TSpeedButton::SetGlyph(TPicture glyph) {
    assign(glyph_, std::move(glyph));
}

void TSpeedButton::SetFlat(bool on) {
    assign(flat_, on);
}

}  // namespace duvo
