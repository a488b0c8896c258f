#include "catalogue_windows/Sprzezenie.h"

namespace duvo {

TForm20* Form20 = nullptr;

TForm20::TForm20(TComponent* Owner) : TForm(Owner, "Form20") {
    layout();
}

void TForm20::layout() {
    SetCaption("Sprzężenie zwrotne");
    SetBorderStyle(TFormBorderStyle::bsToolWindow);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(420, 300);
}

}  // namespace duvo
