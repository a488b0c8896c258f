#pragma once
// The pressure converter.

#include "ui/Form.h"
#include "ui/Panel.h"

namespace duvo {

class TForm32 : public TForm {
public:
    explicit TForm32(TComponent* Owner);

    TPanel* Panel1;
    TPanel* Panel2;

private:
    void layout();
};

extern TForm32* Form32;

}  // namespace duvo
