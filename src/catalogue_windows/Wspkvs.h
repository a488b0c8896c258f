#pragma once
// The list of Kvs values of a new valve.

#include "catalogue_windows/OptionListDialog.h"

namespace duvo {

class TForm11 : public OptionListDialog {
public:
    explicit TForm11(TComponent* Owner);
};

extern TForm11* Form11;

}  // namespace duvo
