#pragma once
// The list of Kvs values of a new valve.

#include "ui/Form.h"

namespace duvo {

class TForm11 : public TForm {
public:
    explicit TForm11(TComponent* Owner);

private:
    void layout();
};

extern TForm11* Form11;

}  // namespace duvo
