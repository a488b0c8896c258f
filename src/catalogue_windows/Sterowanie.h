#pragma once
// The list of control types of a new actuator.

#include "ui/Form.h"

namespace duvo {

class TForm7 : public TForm {
public:
    explicit TForm7(TComponent* Owner);

private:
    void layout();
};

extern TForm7* Form7;

}  // namespace duvo
