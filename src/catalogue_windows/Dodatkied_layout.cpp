#include "catalogue_windows/Dodatkied.h"

namespace duvo {

TForm30* Form30 = nullptr;

TForm30::TForm30(TComponent* Owner) : TForm(Owner, "Form30") {
    layout();
}

void TForm30::layout() {
    SetCaption("Dodatkowe parametry siłownika");
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(380, 320);
}

}  // namespace duvo
