#pragma once
// The list of supply voltages of a new actuator.

#include "catalogue_windows/OptionListDialog.h"

namespace duvo {

class TForm21 : public OptionListDialog {
public:
    explicit TForm21(TComponent* Owner);
};

extern TForm21* Form21;

}  // namespace duvo
