#pragma once
// The parameter-check window: pressure drop and authority of the chosen
// valve at the nominal state.

#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"

namespace duvo {

class TForm39 : public TForm {
public:
    explicit TForm39(TComponent* Owner);

    TEdit* Edit1;
    TComboBox* KVSk;

private:
    void layout();
};

extern TForm39* Form39;

}  // namespace duvo
