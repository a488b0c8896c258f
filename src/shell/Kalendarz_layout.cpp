#include "shell/Kalendarz.h"

namespace duvo {

TForm9* Form9 = nullptr;

TForm9::TForm9(TComponent* Owner) : TForm(Owner, "Form9") {
    layout();
}

void TForm9::layout() {
    SetCaption("DUVO 2010-Kalendarz");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetBorderIcons(TBorderIcons{true, true, false, false});
    SetClientSize(700, 260);
}

}  // namespace duvo
