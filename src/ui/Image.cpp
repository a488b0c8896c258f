#include "ui/Image.h"

namespace duvo {

TImage::TImage(TComponent* owner, TWinControl* parent, std::string name)
    : TControl(owner, parent, std::move(name)) {
    SetBounds(0, 0, 105, 105);
}

void TImage::SetPicture(TPicture picture) {
    picture_ = std::move(picture);
    notify(Change::Property);
}

void TImage::SetStretch(bool on) {
    stretch_ = on;
    notify(Change::Property);
}

void TImage::SetProportional(bool on) {
    proportional_ = on;
    notify(Change::Property);
}

void TImage::SetCenter(bool on) {
    center_ = on;
    notify(Change::Property);
}

void TImage::SetTransparent(bool on) {
    transparent_ = on;
    notify(Change::Property);
}

}  // namespace duvo
