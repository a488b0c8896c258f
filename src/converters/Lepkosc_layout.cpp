#include "converters/ConverterPanels.h"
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
    addConverterPanels(this, Panel1, Panel2, 79, 69, 316, 198);
}

}  // namespace duvo
