#include "catalogue_windows/Zawor.h"

namespace duvo {

TForm15* Form15 = nullptr;

TForm15::TForm15(TComponent* Owner) : TForm(Owner, "Form15") {
    layout();
}

void TForm15::layout() {
    SetCaption("DUVO 2010-Zawór");
    SetBorderIcons(TBorderIcons{true, true, false, false});
    SetPosition(TPosition::poScreenCenter);
    SetAutoSize(true);
    SetClientSize(780, 520);

    Panel1 = new TPanel(this, this, "Panel1");
    Panel1->SetAlign(TAlign::alClient);
    Panel2 = new TPanel(this, Panel1, "Panel2");
    Panel2->SetBounds(8, 8, 764, 33);
    Panel2->SetBevelInner(TBevelCut::bvLowered);
    Button9 = new TButton(this, Panel1, "Button9");
    Button9->SetBounds(8, 480, 75, 25);
    Button9->SetCaption("Button9");
    Button9->SetVisible(false);
}

}  // namespace duvo
