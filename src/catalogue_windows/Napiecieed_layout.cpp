#include "catalogue_windows/Napiecieed.h"

namespace duvo {

TForm29* Form29 = nullptr;

TForm29::TForm29(TComponent* Owner) : TForm(Owner, "Form29") {
    layout();
}

void TForm29::layout() {
    SetCaption("Napięcie zasilania");
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(380, 320);
}

}  // namespace duvo
