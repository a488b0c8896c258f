#pragma once
// The temperature converter.

#include "ui/Form.h"
#include "ui/Panel.h"

namespace duvo {

class TForm33 : public TForm {
public:
    explicit TForm33(TComponent* Owner);

    TPanel* Panel1;
    TPanel* Panel2;

private:
    void layout();
};

extern TForm33* Form33;

}  // namespace duvo
