#include "parameter_check/Kontrola.h"
#include "sizing_form/Dobor_zaworu.h"

namespace duvo {

TForm39* Form39 = nullptr;

TForm39::TForm39(TComponent* Owner) : TForm(Owner, "Form39") {
    layout();
    Edit1->SetText(Form4->Edit1->Text());
}

void TForm39::layout() {
    SetCaption("DUVO 2010-Kontrola parametrów");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetBorderIcons(TBorderIcons{true, true, false, false});
    SetClientSize(465, 620);
    SetColor(clActiveBorder);

    Edit1 = new TEdit(this, this, "Edit1");
    Edit1->SetBounds(232, 40, 81, 21);
    Edit1->SetEnabled(false);
    KVSk = new TComboBox(this, this, "KVSk");
    KVSk->SetBounds(232, 136, 81, 21);
}

}  // namespace duvo
