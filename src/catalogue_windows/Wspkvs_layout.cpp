#include "catalogue_windows/Wspkvs.h"

namespace duvo {

TForm11* Form11 = nullptr;

TForm11::TForm11(TComponent* Owner) : TForm(Owner, "Form11") {
    layout();
}

void TForm11::layout() {
    SetCaption("Współczynnik Kvs");
    SetBorderStyle(TFormBorderStyle::bsToolWindow);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(420, 300);
}

}  // namespace duvo
