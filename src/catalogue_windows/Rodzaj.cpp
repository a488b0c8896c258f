#include "catalogue_windows/Rodzaj.h"

namespace duvo {

TForm31* Form31 = nullptr;

TForm31::TForm31(TComponent* Owner) : ColumnEditor(Owner, EditedList::rodzaj) {}

}  // namespace duvo
