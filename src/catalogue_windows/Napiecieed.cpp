#include "catalogue_windows/Napiecieed.h"

namespace duvo {

TForm29* Form29 = nullptr;

TForm29::TForm29(TComponent* Owner) : ColumnEditor(Owner, EditedList::napiecie) {}

}  // namespace duvo
