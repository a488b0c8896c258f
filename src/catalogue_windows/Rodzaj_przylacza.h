#pragma once
// The list of connection types of a new valve.

#include "catalogue_windows/OptionListDialog.h"

namespace duvo {

class TForm12 : public OptionListDialog {
public:
    explicit TForm12(TComponent* Owner);
};

extern TForm12* Form12;

}  // namespace duvo
