#include "ui/Panel.h"

namespace duvo {

TPanel::TPanel(TComponent* owner, TWinControl* parent, std::string name)
    : TWinControl(owner, parent, std::move(name)) {
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetCaption(std::string caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = std::move(caption);
    notify(Change::Caption);
}

void TPanel::SetBevelInner(TBevelCut b) {
    bevelInner_ = b;
    notify(Change::Property);
}

void TPanel::SetBevelOuter(TBevelCut b) {
    bevelOuter_ = b;
    notify(Change::Property);
}

void TPanel::SetBevelWidth(int w) {
    bevelWidth_ = w;
    notify(Change::Property);
}

void TPanel::SetBorderStyle(TBorderStyle s) {
    borderStyle_ = s;
    notify(Change::Property);
}

TGroupBox::TGroupBox(TComponent* owner, TWinControl* parent, std::string name)
    : TWinControl(owner, parent, std::move(name)) {
    SetBounds(0, 0, 185, 105);
}

void TGroupBox::SetCaption(std::string caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = std::move(caption);
    notify(Change::Caption);
}

TScrollBox::TScrollBox(TComponent* owner, TWinControl* parent, std::string name)
    : TWinControl(owner, parent, std::move(name)) {
    SetBounds(0, 0, 185, 41);
}

void TScrollBox::SetBorderStyle(TBorderStyle s) {
    borderStyle_ = s;
    notify(Change::Property);
}

TBevel::TBevel(TComponent* owner, TWinControl* parent, std::string name)
    : TControl(owner, parent, std::move(name)) {
    SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape s) {
    shape_ = s;
    notify(Change::Property);
}

void TBevel::SetStyle(TBevelStyle s) {
    style_ = s;
    notify(Change::Property);
}

}  // namespace duvo
