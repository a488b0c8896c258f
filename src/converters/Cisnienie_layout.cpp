#include "converters/Cisnienie.h"
#include "converters/ConverterPanels.h"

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
    addConverterPanels(this, Panel1, Panel2, 29, 58, 327, 174);
}

}  // namespace duvo
