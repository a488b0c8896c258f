#include "catalogue_windows/Przylaczeed.h"

namespace duvo {

TForm25* Form25 = nullptr;

TForm25::TForm25(TComponent* Owner) : ColumnEditor(Owner, EditedList::przylacze) {}

}  // namespace duvo
