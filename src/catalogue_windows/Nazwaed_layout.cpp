#include "catalogue_windows/Nazwaed.h"

namespace duvo {

TForm19* Form19 = nullptr;

TForm19::TForm19(TComponent* Owner) : TForm(Owner, "Form19") {
    layout();
}

void TForm19::layout() {
    SetCaption("Nazwa siłownika");
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(380, 320);
}

}  // namespace duvo
