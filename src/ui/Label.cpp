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
    : TControl(owner, parent, std::move(name)) {
    SetParentColor(true);
    SetBounds(0, 0, 32, 13);
}

void TLabel::SetCaption(std::string caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = std::move(caption);
    notify(Change::Caption);
    adjustSize();
}

void TLabel::SetAutoSize(bool on) {
    autoSize_ = on;
    adjustSize();
}

void TLabel::SetTransparent(bool on) {
    transparent_ = on;
    notify(Change::Property);
}

void TLabel::SetWordWrap(bool on) {
    wordWrap_ = on;
    notify(Change::Property);
    adjustSize();
}

void TLabel::SetAlignment(TAlignment a) {
    alignment_ = a;
    notify(Change::Property);
}

void TLabel::adjustSize() {
    int w = 0;
    int h = 0;
    if (autoSize_ && !wordWrap_ && measureCaption(caption_, Font(), w, h)) {
        SetBounds(Left(), Top(), w, h);
    }
}

TStaticText::TStaticText(TComponent* owner, TWinControl* parent, std::string name)
    : TWinControl(owner, parent, std::move(name)) {
    SetParentColor(true);
    SetBounds(0, 0, 32, 17);
}

void TStaticText::SetCaption(std::string caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = std::move(caption);
    notify(Change::Caption);
    adjustSize();
}

void TStaticText::SetAutoSize(bool on) {
    autoSize_ = on;
    adjustSize();
}

void TStaticText::SetAlignment(TAlignment a) {
    alignment_ = a;
    notify(Change::Property);
}

void TStaticText::adjustSize() {
    int w = 0;
    int h = 0;
    if (autoSize_ && measureCaption(caption_, Font(), w, h)) {
        SetBounds(Left(), Top(), w, h);
    }
}

}  // namespace duvo
