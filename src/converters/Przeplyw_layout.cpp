#include "converters/ConverterPanels.h"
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
    addConverterPanels(this, Panel1, Panel2, 69, 59, 316, 198);
}

}  // namespace duvo
