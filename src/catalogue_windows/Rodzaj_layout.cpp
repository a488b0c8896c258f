#include "catalogue_windows/Rodzaj.h"

namespace duvo {

TForm31* Form31 = nullptr;

TForm31::TForm31(TComponent* Owner) : TForm(Owner, "Form31") {
    layout();
}

void TForm31::layout() {
    SetCaption("Rodzaj zaworu");
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(380, 320);
}

}  // namespace duvo
