#pragma once
// The print template: the order sheet on a page, never shown.

#include "ui/Form.h"

namespace duvo {

class TForm36 : public TForm {
public:
    explicit TForm36(TComponent* Owner);

private:
    void layout();
};

extern TForm36* Form36;

}  // namespace duvo
