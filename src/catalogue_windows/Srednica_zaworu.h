#pragma once
// The list of nominal diameters of a new valve.

#include "ui/Form.h"

namespace duvo {

class TForm14 : public TForm {
public:
    explicit TForm14(TComponent* Owner);

private:
    void layout();
};

extern TForm14* Form14;

}  // namespace duvo
