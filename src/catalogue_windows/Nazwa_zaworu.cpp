#include "catalogue_windows/Nazwa_zaworu.h"

namespace duvo {

TForm38* Form38 = nullptr;

TForm38::TForm38(TComponent* Owner) : RenameEditor(Owner, RenamedType::zawor) {}

}  // namespace duvo
