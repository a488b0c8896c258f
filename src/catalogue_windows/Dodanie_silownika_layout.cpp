#include "catalogue_windows/Dodanie_silownika.h"

namespace duvo {

TForm18* Form18 = nullptr;

TForm18::TForm18(TComponent* Owner) : TForm(Owner, "Form18") {
    layout();
}

void TForm18::layout() {
    SetCaption("DUVO 2010-Dodanie nowego typu siłownika");
    SetPosition(TPosition::poScreenCenter);
    SetBorderIcons(TBorderIcons{true, true, false, false});
    SetClientSize(650, 430);
}

}  // namespace duvo
