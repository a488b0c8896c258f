#include "catalogue_windows/Sprzezenieed.h"

namespace duvo {

TForm28* Form28 = nullptr;

TForm28::TForm28(TComponent* Owner) : TForm(Owner, "Form28") {
    layout();
}

void TForm28::layout() {
    SetCaption("Sprzężenie zwrotne");
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(380, 320);
}

}  // namespace duvo
