#include "catalogue_windows/Przylaczeed.h"

namespace duvo {

TForm25* Form25 = nullptr;

TForm25::TForm25(TComponent* Owner) : TForm(Owner, "Form25") {
    layout();
}

void TForm25::layout() {
    SetCaption("Rodzaj przyłącza");
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(380, 320);
}

}  // namespace duvo
