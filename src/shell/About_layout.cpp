#include "shell/About.h"

namespace duvo {

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(TComponent* Owner) : TForm(Owner, "AboutBox") {
    layout();
}

void TAboutBox::layout() {
    SetCaption("About");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(300, 220);
}

}  // namespace duvo
