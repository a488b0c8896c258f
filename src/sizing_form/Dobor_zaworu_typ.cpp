// The valve type and the valve kind: the valve-type window fills the list
// and the factor boxes; a kind opens the parameter check and the proposal.
#include "reference_tables/Vorlan8u.h"
#include "sizing_form/Dobor_zaworu.h"

namespace duvo {

namespace {

// Index 0 is the empty kind: no kind chosen.
void kindChosen(const TComboBox* kind, TButton* proposal, TButton* parameterCheck) {
    const bool chosen = kind->ItemIndex() > 0;
    proposal->SetEnabled(chosen);
    parameterCheck->SetEnabled(chosen);
}

}  // namespace

// The window may be open already from the main menu, modeless and perhaps
// behind this one: it comes back modal instead of failing.
void TForm4::LMDSpeedButton1Click(TObject*) {
    Form8->Hide();
    Form8->ShowModal();
}

// Another listed name changes only the name shown; the factors stay those of
// the valve-type table's current row.
void TForm4::ComboBox15Click(TObject*) {
    Button2->Click();
}

void TForm4::ComboBox2Change(TObject*) {
    kindChosen(ComboBox2, Button1, LMDButton3);
}

void TForm4::ComboBox1Change(TObject*) {
    kindChosen(ComboBox1, BitBtn4, LMDButton4);
}

}  // namespace duvo
