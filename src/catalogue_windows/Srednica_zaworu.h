#pragma once
// The list of diameters of a new valve.

#include "catalogue_windows/OptionListDialog.h"

namespace duvo {

class TForm14 : public OptionListDialog {
public:
    explicit TForm14(TComponent* Owner);
};

extern TForm14* Form14;

}  // namespace duvo
