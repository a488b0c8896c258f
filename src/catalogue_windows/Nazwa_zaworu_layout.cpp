#include "catalogue_windows/Nazwa_zaworu.h"

namespace duvo {

TForm38* Form38 = nullptr;

TForm38::TForm38(TComponent* Owner) : TForm(Owner, "Form38") {
    layout();
}

void TForm38::layout() {
    SetCaption("Typ zaworu");
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(380, 320);
}

}  // namespace duvo
