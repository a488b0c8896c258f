#include "catalogue_windows/Wspkvs.h"

namespace duvo {

TForm11* Form11 = nullptr;

TForm11::TForm11(TComponent* Owner) : OptionListDialog(Owner, OptionList::kvs) {}

}  // namespace duvo
