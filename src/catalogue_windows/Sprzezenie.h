#pragma once
// The list of feedback signals of a new actuator.

#include "ui/Form.h"

namespace duvo {

class TForm20 : public TForm {
public:
    explicit TForm20(TComponent* Owner);

private:
    void layout();
};

extern TForm20* Form20;

}  // namespace duvo
