#pragma once
// The kinematic viscosity converter.

#include "converters/ConverterWindow.h"

namespace duvo {

class TForm35 : public ConverterWindow {
public:
    explicit TForm35(TComponent* Owner);

    TLabel* Label3;  // the title
    TBevel* Bevel1;

private:
    void layout();
};

extern TForm35* Form35;

}  // namespace duvo
