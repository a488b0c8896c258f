#include "catalogue_windows/Sterowanie.h"

namespace duvo {

TForm7* Form7 = nullptr;

TForm7::TForm7(TComponent* Owner) : TForm(Owner, "Form7") {
    layout();
}

void TForm7::layout() {
    SetCaption("Sterowanie siłownika");
    SetBorderStyle(TFormBorderStyle::bsToolWindow);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(420, 300);
}

}  // namespace duvo
