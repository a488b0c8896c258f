#include "catalogue_windows/Dodatki.h"

namespace duvo {

TForm22* Form22 = nullptr;

TForm22::TForm22(TComponent* Owner) : TForm(Owner, "Form22") {
    layout();
}

void TForm22::layout() {
    SetCaption("Dodatkowe parametry siłownika");
    SetBorderStyle(TFormBorderStyle::bsToolWindow);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(420, 300);
}

}  // namespace duvo
