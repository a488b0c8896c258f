#include "catalogue_windows/Typsilownikaed.h"

namespace duvo {

TForm26* Form26 = nullptr;

TForm26::TForm26(TComponent* Owner) : TForm(Owner, "Form26") {
    layout();
}

void TForm26::layout() {
    SetCaption("Typ siłownika");
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(380, 320);
}

}  // namespace duvo
