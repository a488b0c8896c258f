#pragma once
// The actuator types of a new valve, picked from the actuator catalogue.

#include "catalogue_windows/OptionListDialog.h"

namespace duvo {

class TForm10 : public OptionListDialog {
public:
    explicit TForm10(TComponent* Owner);
};

extern TForm10* Form10;

}  // namespace duvo
