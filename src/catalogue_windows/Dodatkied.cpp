#include "catalogue_windows/Dodatkied.h"

namespace duvo {

TForm30* Form30 = nullptr;

TForm30::TForm30(TComponent* Owner) : ColumnEditor(Owner, EditedList::dodatki) {}

}  // namespace duvo
