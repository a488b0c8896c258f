#pragma once
// A picture on its parent. The model keeps where the picture comes from and
// how it is drawn; the front loads and draws it.

#include <string>
#include <utility>

#include "ui/Control.h"
#include "ui/Picture.h"

namespace duvo {

class TImage : public TControl {
public:
    TImage(TComponent* owner, TWinControl* parent, std::string name);

    const TPicture& Picture() const { return picture_; }
    void SetPicture(TPicture picture);
    void LoadFromFile(std::string path) { SetPicture(TPicture::fromFile(std::move(path))); }
    // A picture compiled in from data/, named by its path there.
    void LoadFromEmbedded(std::string dataPath) { SetPicture(TPicture::embedded(std::move(dataPath))); }

    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);
    bool Proportional() const { return proportional_; }
    void SetProportional(bool on);
    bool Center() const { return center_; }
    void SetCenter(bool on);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on);

private:
    TPicture picture_;
    bool stretch_ = false;
    bool proportional_ = false;
    bool center_ = false;
    bool transparent_ = false;
};

}  // namespace duvo
