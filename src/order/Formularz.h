#pragma once
// The order form: the finished order sheet that the engineer completes, prints and saves as a picture.

#include "ui/Form.h"

namespace duvo {

class TForm37 : public TForm {
public:
    explicit TForm37(TComponent* Owner);

private:
    void layout();
};

extern TForm37* Form37;

}  // namespace duvo
