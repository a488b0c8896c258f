#pragma once
// The add-valve window: puts a new valve type together and appends it to the valve catalogue.

#include "ui/Form.h"

namespace duvo {

class TForm16 : public TForm {
public:
    explicit TForm16(TComponent* Owner);

private:
    void layout();
};

extern TForm16* Form16;

}  // namespace duvo
