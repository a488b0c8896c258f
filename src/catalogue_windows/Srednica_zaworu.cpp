#include "catalogue_windows/Srednica_zaworu.h"

namespace duvo {

TForm14* Form14 = nullptr;

TForm14::TForm14(TComponent* Owner) : OptionListDialog(Owner, OptionList::srednica) {}

}  // namespace duvo
