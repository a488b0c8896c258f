#include "catalogue_windows/Srednicaed.h"

namespace duvo {

TForm23* Form23 = nullptr;

TForm23::TForm23(TComponent* Owner) : ColumnEditor(Owner, EditedList::srednica) {}

}  // namespace duvo
