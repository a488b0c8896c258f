#include "shell/Kontakt.h"

namespace duvo {

TForm13* Form13 = nullptr;

TForm13::TForm13(TComponent* Owner) : TForm(Owner, "Form13") {
    layout();
}

void TForm13::layout() {
    SetCaption("DUVO 2010-Kontakt");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBorderIcons(TBorderIcons{true, true, false, false});
    SetPosition(TPosition::poScreenCenter);
    SetConstraints(TSizeConstraints{799, 573, 0, 0});
    SetShowHint(true);
    SetClientSize(793, 544);
}

}  // namespace duvo
