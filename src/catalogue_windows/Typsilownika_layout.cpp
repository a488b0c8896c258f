#include "catalogue_windows/Typsilownika.h"

namespace duvo {

TForm10* Form10 = nullptr;

TForm10::TForm10(TComponent* Owner) : TForm(Owner, "Form10") {
    layout();
}

void TForm10::layout() {
    SetCaption("Typ siłownika");
    SetBorderStyle(TFormBorderStyle::bsToolWindow);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(420, 300);
}

}  // namespace duvo
