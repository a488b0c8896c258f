#include "ui/Label.h"

#include "ui/Application.h"

namespace duvo {

bool measureCaption(const std::string& caption, const TFont& font, int& width, int& height) {
    if (!Application) {
        return false;
    }
    TextExtent e = Application->GetPlatform().measureText(caption, font);
    width = e.width;
    height = e.height;
    return true;
}

TLabel::TLabel(TComponent* owner, TWinControl* parent, std::string name)
    : StaticCaption(owner, parent, std::move(name)) {
    SetParentColor(true);
    SetBounds(0, 0, 32, 13);
}

void TLabel::SetTransparent(bool on) {
    assign(transparent_, on);
}

void TLabel::SetWordWrap(bool on) {
    assign(wordWrap_, on);
    adjustSize();
}

TStaticText::TStaticText(TComponent* owner, TWinControl* parent, std::string name)
    : StaticCaption(owner, parent, std::move(name)) {
    SetParentColor(true);
    SetBounds(0, 0, 32, 17);
}

}  // namespace duvo
