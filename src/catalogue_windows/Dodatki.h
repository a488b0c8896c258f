#pragma once
// The list of additional parameters of a new actuator.

#include "ui/Form.h"

namespace duvo {

class TForm22 : public TForm {
public:
    explicit TForm22(TComponent* Owner);

private:
    void layout();
};

extern TForm22* Form22;

}  // namespace duvo
