#include "catalogue_windows/Srednica_zaworu.h"

namespace duvo {

TForm14* Form14 = nullptr;

TForm14::TForm14(TComponent* Owner) : TForm(Owner, "Form14") {
    layout();
}

void TForm14::layout() {
    SetCaption("Średnica zaworu");
    SetBorderStyle(TFormBorderStyle::bsToolWindow);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(420, 300);
}

}  // namespace duvo
