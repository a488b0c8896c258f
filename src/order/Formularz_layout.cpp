#include "order/Formularz.h"

namespace duvo {

TForm37* Form37 = nullptr;

TForm37::TForm37(TComponent* Owner) : TForm(Owner, "Form37") {
    layout();
}

void TForm37::layout() {
    SetCaption("DUVO 2010- Formularz zamówienia");
    SetPosition(TPosition::poScreenCenter);
    SetBounds(Left(), Top(), 814, 727);
}

}  // namespace duvo
