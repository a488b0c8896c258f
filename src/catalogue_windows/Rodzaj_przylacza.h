#pragma once
// The list of connection types of a new valve.

#include "ui/Form.h"

namespace duvo {

class TForm12 : public TForm {
public:
    explicit TForm12(TComponent* Owner);

private:
    void layout();
};

extern TForm12* Form12;

}  // namespace duvo
