#include "converters/Cisnienie.h"

namespace duvo {

TForm32* Form32 = nullptr;

TForm32::TForm32(TComponent* Owner) : TForm(Owner, "Form32") {
    layout();
}

void TForm32::layout() {
    SetCaption("Przelicznik jednostek-Ciśnienie");
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetBorderIcons(TBorderIcons{true, true, false, false});
    SetAutoSize(true);
    SetClientSize(385, 260);
    Panel1 = new TPanel(this, this, "Panel1");
    Panel1->SetAlign(TAlign::alClient);
    Panel1->SetBevelInner(TBevelCut::bvLowered);
    Panel1->SetBevelWidth(2);
    Panel1->SetColor(clMenuBar);
    Panel2 = new TPanel(this, Panel1, "Panel2");
    Panel2->SetBounds(29, 58, 327, 174);
    Panel2->SetBevelInner(TBevelCut::bvLowered);
    Panel2->SetBevelWidth(2);
    Panel2->SetColor(clMenuBar);
}

}  // namespace duvo
