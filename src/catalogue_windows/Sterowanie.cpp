#include "catalogue_windows/Sterowanie.h"

namespace duvo {

TForm7* Form7 = nullptr;

TForm7::TForm7(TComponent* Owner) : OptionListDialog(Owner, OptionList::sterowanie) {}

}  // namespace duvo
