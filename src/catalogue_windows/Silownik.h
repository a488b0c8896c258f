#pragma once
// The actuator catalogue window: browses the actuator catalogue and opens
// the add-actuator window and the list editors.

#include "ui/Form.h"
#include "ui/Panel.h"

namespace duvo {

class TForm17 : public TForm {
public:
    explicit TForm17(TComponent* Owner);

    TPanel* Panel1;
    TPanel* Panel2;

private:
    void layout();
};

extern TForm17* Form17;

}  // namespace duvo
