#pragma once
// The list of supply voltages of a new actuator.

#include "ui/Form.h"

namespace duvo {

class TForm21 : public TForm {
public:
    explicit TForm21(TComponent* Owner);

private:
    void layout();
};

extern TForm21* Form21;

}  // namespace duvo
