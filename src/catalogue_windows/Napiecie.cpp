#include "catalogue_windows/Napiecie.h"

namespace duvo {

TForm21* Form21 = nullptr;

TForm21::TForm21(TComponent* Owner) : OptionListDialog(Owner, OptionList::napiecie) {}

}  // namespace duvo
