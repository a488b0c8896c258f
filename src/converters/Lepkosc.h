#pragma once
// The kinematic viscosity converter.

#include "ui/Form.h"
#include "ui/Panel.h"

namespace duvo {

class TForm35 : public TForm {
public:
    explicit TForm35(TComponent* Owner);

    TPanel* Panel1;
    TPanel* Panel2;

private:
    void layout();
};

extern TForm35* Form35;

}  // namespace duvo
