#include "converters/ConverterPanels.h"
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
    addConverterPanels(this, Panel1, Panel2, 30, 69, 336, 178);
}

}  // namespace duvo
