#pragma once
// The flow and heat-load converter.

#include "ui/Form.h"
#include "ui/Panel.h"

namespace duvo {

class TForm34 : public TForm {
public:
    explicit TForm34(TComponent* Owner);

    TPanel* Panel1;
    TPanel* Panel2;

private:
    void layout();
};

extern TForm34* Form34;

}  // namespace duvo
