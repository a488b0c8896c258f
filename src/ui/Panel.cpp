#include "ui/Panel.h"

namespace duvo {

TPanel::TPanel(TComponent* owner, TWinControl* parent, std::string name)
    : TWinControl(owner, parent, std::move(name)) {
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetCaption(std::string caption) {
    update(caption_, std::move(caption), Change::Caption);
}

void TPanel::SetBevelInner(TBevelCut b) {
    assign(bevelInner_, b);
}

void TPanel::SetBevelOuter(TBevelCut b) {
    assign(bevelOuter_, b);
}

void TPanel::SetBevelWidth(int w) {
    assign(bevelWidth_, w);
}

void TPanel::SetBorderStyle(TBorderStyle s) {
    assign(borderStyle_, s);
}

TGroupBox::TGroupBox(TComponent* owner, TWinControl* parent, std::string name)
    : TWinControl(owner, parent, std::move(name)) {
    SetBounds(0, 0, 185, 105);
}

void TGroupBox::SetCaption(std::string caption) {
    update(caption_, std::move(caption), Change::Caption);
}

TScrollBox::TScrollBox(TComponent* owner, TWinControl* parent, std::string name)
    : TWinControl(owner, parent, std::move(name)) {
    SetBounds(0, 0, 185, 41);
}

void TScrollBox::SetBorderStyle(TBorderStyle s) {
    assign(borderStyle_, s);
}

TBevel::TBevel(TComponent* owner, TWinControl* parent, std::string name)
    : TControl(owner, parent, std::move(name)) {
    SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape s) {
    assign(shape_, s);
}

void TBevel::SetStyle(TBevelStyle s) {
    assign(style_, s);
}

}  // namespace duvo
