#include "catalogue_windows/Nazwaed.h"

namespace duvo {

TForm19* Form19 = nullptr;

TForm19::TForm19(TComponent* Owner) : RenameEditor(Owner, RenamedType::silownik) {}

}  // namespace duvo
