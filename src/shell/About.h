#pragma once
// The about box.

#include "ui/Form.h"

namespace duvo {

class TAboutBox : public TForm {
public:
    explicit TAboutBox(TComponent* Owner);

private:
    void layout();
};

extern TAboutBox* AboutBox;

}  // namespace duvo
