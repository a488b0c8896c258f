#pragma once
// The list of control types of a new actuator.

#include "catalogue_windows/OptionListDialog.h"

namespace duvo {

class TForm7 : public OptionListDialog {
public:
    explicit TForm7(TComponent* Owner);
};

extern TForm7* Form7;

}  // namespace duvo
