#pragma once
// The temperature converter. Its value takes no minus sign.

#include "converters/ConverterWindow.h"

namespace duvo {

class TForm33 : public ConverterWindow {
public:
    explicit TForm33(TComponent* Owner);

    TLabel* Label3;  // the title
    TBevel* Bevel1;

private:
    void layout();
};

extern TForm33* Form33;

}  // namespace duvo
