#pragma once
// The list of additional parameters of a new actuator.

#include "catalogue_windows/OptionListDialog.h"

namespace duvo {

class TForm22 : public OptionListDialog {
public:
    explicit TForm22(TComponent* Owner);

    TBitBtn* Button11;  // "Zamknij"

    void Button11Click(TObject* Sender);
};

extern TForm22* Form22;

}  // namespace duvo
