#include "catalogue_windows/Wspkvsed.h"

namespace duvo {

TForm24* Form24 = nullptr;

TForm24::TForm24(TComponent* Owner) : ColumnEditor(Owner, EditedList::kvs) {}

}  // namespace duvo
