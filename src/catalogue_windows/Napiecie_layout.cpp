#include "catalogue_windows/Napiecie.h"

namespace duvo {

TForm21* Form21 = nullptr;

TForm21::TForm21(TComponent* Owner) : TForm(Owner, "Form21") {
    layout();
}

void TForm21::layout() {
    SetCaption("Napięcie zasilania");
    SetBorderStyle(TFormBorderStyle::bsToolWindow);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(420, 300);
}

}  // namespace duvo
