#pragma once
// The list of feedback signals of a new actuator.

#include "catalogue_windows/OptionListDialog.h"

namespace duvo {

class TForm20 : public OptionListDialog {
public:
    explicit TForm20(TComponent* Owner);
};

extern TForm20* Form20;

}  // namespace duvo
