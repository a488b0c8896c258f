#include "converters/Temperatura.h"

namespace duvo {

TForm33* Form33 = nullptr;

TForm33::TForm33(TComponent* Owner) : TForm(Owner, "Form33") {
    layout();
}

void TForm33::layout() {
    SetCaption("Przelicznik jedostek-Temperatura");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetBorderIcons(TBorderIcons{true, true, false, false});
    SetAutoSize(true);
    SetClientSize(395, 277);
    Panel1 = new TPanel(this, this, "Panel1");
    Panel1->SetAlign(TAlign::alClient);
    Panel1->SetBevelInner(TBevelCut::bvLowered);
    Panel1->SetBevelWidth(2);
    Panel1->SetColor(clMenuBar);
    Panel2 = new TPanel(this, Panel1, "Panel2");
    Panel2->SetBounds(30, 69, 336, 178);
    Panel2->SetBevelInner(TBevelCut::bvLowered);
    Panel2->SetBevelWidth(2);
    Panel2->SetColor(clMenuBar);
}

}  // namespace duvo
