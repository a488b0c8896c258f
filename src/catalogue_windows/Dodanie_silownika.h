#pragma once
// The add-actuator window: puts a new actuator type together and appends it to the actuator catalogue.

#include "ui/Form.h"

namespace duvo {

class TForm18 : public TForm {
public:
    explicit TForm18(TComponent* Owner);

private:
    void layout();
};

extern TForm18* Form18;

}  // namespace duvo
