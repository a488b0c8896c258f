#include "catalogue_windows/Sprzezenie.h"

namespace duvo {

TForm20* Form20 = nullptr;

TForm20::TForm20(TComponent* Owner) : OptionListDialog(Owner, OptionList::sprzezenie) {}

}  // namespace duvo
