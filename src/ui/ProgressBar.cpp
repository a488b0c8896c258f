#include "ui/ProgressBar.h"

#include <algorithm>

namespace duvo {

TProgressBar::TProgressBar(TComponent* owner, TWinControl* parent, std::string name)
    : TWinControl(owner, parent, std::move(name)) {
    SetBounds(0, 0, 150, 16);
}

void TProgressBar::SetRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    notify(Change::Property);
    SetPosition(position_);
}

void TProgressBar::SetPosition(int position) {
    update(position_, std::clamp(position, min_, max_), Change::Property);
}

TStatusBar::TStatusBar(TComponent* owner, TWinControl* parent, std::string name)
    : TWinControl(owner, parent, std::move(name)) {
    SetBounds(0, 0, 200, 19);
    SetAlign(TAlign::alBottom);
}

void TStatusBar::SetSimpleText(std::string text) {
    update(simpleText_, std::move(text), Change::Text);
}

void TStatusBar::SetSimplePanel(bool on) {
    assign(simplePanel_, on);
}

}  // namespace duvo
