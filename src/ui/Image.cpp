#include "ui/Image.h"

namespace duvo {

TImage::TImage(TComponent* owner, TWinControl* parent, std::string name)
    : TControl(owner, parent, std::move(name)) {
    SetBounds(0, 0, 105, 105);
}

void TImage::SetPicture(TPicture picture) {
    assign(picture_, std::move(picture));
}

void TImage::SetStretch(bool on) {
    assign(stretch_, on);
}

void TImage::SetProportional(bool on) {
    assign(proportional_, on);
}

void TImage::SetCenter(bool on) {
    assign(center_, on);
}

void TImage::SetTransparent(bool on) {
    assign(transparent_, on);
}

}  // namespace duvo
