#include "catalogue_windows/Sterowanieed.h"

namespace duvo {

TForm27* Form27 = nullptr;

TForm27::TForm27(TComponent* Owner) : TForm(Owner, "Form27") {
    layout();
}

void TForm27::layout() {
    SetCaption("Sterowanie siłownika");
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(380, 320);
}

}  // namespace duvo
