#include "catalogue_windows/Srednicaed.h"

namespace duvo {

TForm23* Form23 = nullptr;

TForm23::TForm23(TComponent* Owner) : TForm(Owner, "Form23") {
    layout();
}

void TForm23::layout() {
    SetCaption("Średnica zaworu");
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(380, 320);
}

}  // namespace duvo
