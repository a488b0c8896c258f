#pragma once
// The pressure converter.

#include "converters/ConverterWindow.h"

namespace duvo {

class TForm32 : public ConverterWindow {
public:
    explicit TForm32(TComponent* Owner);

    TLabel* Label3;  // the title
    TBevel* Bevel1;

private:
    void layout();
};

extern TForm32* Form32;

}  // namespace duvo
