#include "catalogue_windows/Rodzaj_przylacza.h"

namespace duvo {

TForm12* Form12 = nullptr;

TForm12::TForm12(TComponent* Owner) : TForm(Owner, "Form12") {
    layout();
}

void TForm12::layout() {
    SetCaption("Rodzaj przyłącza");
    SetBorderStyle(TFormBorderStyle::bsToolWindow);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(420, 300);
}

}  // namespace duvo
