#include "catalogue_windows/Silownik.h"

namespace duvo {

TForm17* Form17 = nullptr;

TForm17::TForm17(TComponent* Owner) : TForm(Owner, "Form17") {
    layout();
}

void TForm17::layout() {
    SetCaption("DUVO 2010-Siłownik");
    SetHint("Lista dostępnych typów siłownika");
    SetBorderIcons(TBorderIcons{true, true, false, false});
    SetPosition(TPosition::poScreenCenter);
    SetAutoSize(true);
    SetClientSize(700, 480);

    Panel1 = new TPanel(this, this, "Panel1");
    Panel1->SetAlign(TAlign::alClient);
    Panel2 = new TPanel(this, Panel1, "Panel2");
    Panel2->SetBounds(8, 8, 684, 33);
    Panel2->SetBevelInner(TBevelCut::bvLowered);
}

}  // namespace duvo
