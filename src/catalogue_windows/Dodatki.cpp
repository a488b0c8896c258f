#include "catalogue_windows/Dodatki.h"

namespace duvo {

TForm22* Form22 = nullptr;

TForm22::TForm22(TComponent* Owner) : OptionListDialog(Owner, OptionList::dodatki) {
    Button11 = closeButton();
    Button11->OnClick = bind(this, &TForm22::Button11Click);
}

void TForm22::Button11Click(TObject*) {
    Close();
}

}  // namespace duvo
