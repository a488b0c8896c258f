#include "catalogue_windows/Typsilownika.h"

namespace duvo {

TForm10* Form10 = nullptr;

TForm10::TForm10(TComponent* Owner) : OptionListDialog(Owner, OptionList::silownik) {}

}  // namespace duvo
