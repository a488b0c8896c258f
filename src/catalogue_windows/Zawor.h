#pragma once
// The valve catalogue window: browses the valve catalogue and opens the
// add-valve window and the list editors.

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Panel.h"

namespace duvo {

class TForm15 : public TForm {
public:
    explicit TForm15(TComponent* Owner);

    TPanel* Panel1;
    TPanel* Panel2;
    TButton* Button9;  // hidden: loads the valve names

private:
    void layout();
};

extern TForm15* Form15;

}  // namespace duvo
