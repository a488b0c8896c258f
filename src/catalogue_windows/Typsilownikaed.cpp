#include "catalogue_windows/Typsilownikaed.h"

namespace duvo {

TForm26* Form26 = nullptr;

TForm26::TForm26(TComponent* Owner) : ColumnEditor(Owner, EditedList::silownik) {}

}  // namespace duvo
