#include "catalogue_windows/Rodzaj_przylacza.h"

namespace duvo {

TForm12* Form12 = nullptr;

TForm12::TForm12(TComponent* Owner) : OptionListDialog(Owner, OptionList::przylacze) {}

}  // namespace duvo
