#include "converters/Lepkosc.h"

namespace duvo {

TForm35* Form35 = nullptr;

TForm35::TForm35(TComponent* Owner) : TForm(Owner, "Form35") {
    layout();
}

void TForm35::layout() {
    SetCaption("Przelicznik jednostek-Lepkość kinematyczna");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetBorderIcons(TBorderIcons{true, true, false, false});
    SetAutoSize(true);
    SetClientSize(474, 297);
    Panel1 = new TPanel(this, this, "Panel1");
    Panel1->SetAlign(TAlign::alClient);
    Panel1->SetBevelInner(TBevelCut::bvLowered);
    Panel1->SetBevelWidth(2);
    Panel1->SetColor(clMenuBar);
    Panel2 = new TPanel(this, Panel1, "Panel2");
    Panel2->SetBounds(79, 69, 316, 198);
    Panel2->SetBevelInner(TBevelCut::bvLowered);
    Panel2->SetBevelWidth(2);
    Panel2->SetColor(clMenuBar);
}

}  // namespace duvo
