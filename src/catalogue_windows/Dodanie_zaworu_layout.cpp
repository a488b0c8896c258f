#include "catalogue_windows/Dodanie_zaworu.h"

namespace duvo {

TForm16* Form16 = nullptr;

TForm16::TForm16(TComponent* Owner) : TForm(Owner, "Form16") {
    layout();
}

void TForm16::layout() {
    SetCaption("DUVO 2010-Dodanie nowego typu zaworu");
    SetPosition(TPosition::poScreenCenter);
    SetBorderIcons(TBorderIcons{true, true, false, false});
    SetClientSize(700, 480);
}

}  // namespace duvo
