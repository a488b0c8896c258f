#include "catalogue_windows/Sprzezenieed.h"

namespace duvo {

TForm28* Form28 = nullptr;

TForm28::TForm28(TComponent* Owner) : ColumnEditor(Owner, EditedList::sprzezenie) {}

}  // namespace duvo
