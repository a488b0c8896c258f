#include "converters/Przeplyw.h"

namespace duvo {

TForm34* Form34 = nullptr;

TForm34::TForm34(TComponent* Owner) : TForm(Owner, "Form34") {
    layout();
}

void TForm34::layout() {
    SetCaption("Przelicznik jednostek-Przepływ");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetBorderIcons(TBorderIcons{true, true, false, false});
    SetAutoSize(true);
    SetClientSize(454, 277);
    Panel1 = new TPanel(this, this, "Panel1");
    Panel1->SetAlign(TAlign::alClient);
    Panel1->SetBevelInner(TBevelCut::bvLowered);
    Panel1->SetBevelWidth(2);
    Panel1->SetColor(clMenuBar);
    Panel2 = new TPanel(this, Panel1, "Panel2");
    Panel2->SetBounds(69, 59, 316, 198);
    Panel2->SetBevelInner(TBevelCut::bvLowered);
    Panel2->SetBevelWidth(2);
    Panel2->SetColor(clMenuBar);
}

}  // namespace duvo
