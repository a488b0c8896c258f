#include "catalogue_windows/Sterowanieed.h"

namespace duvo {

TForm27* Form27 = nullptr;

TForm27::TForm27(TComponent* Owner) : ColumnEditor(Owner, EditedList::sterowanie) {}

}  // namespace duvo
