#pragma once
// The list of actuator types of a new valve, picked from the actuator catalogue.

#include "ui/Form.h"

namespace duvo {

class TForm10 : public TForm {
public:
    explicit TForm10(TComponent* Owner);

private:
    void layout();
};

extern TForm10* Form10;

}  // namespace duvo
