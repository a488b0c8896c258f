// The liquid of the other-liquids tab: choosing it in DB111 marks the choice,
// uncovers the list and copies the liquid's properties into every ticked
// state, which the state boxes repeat when they are clicked.
#include "db/TTable.h"
#include "sizing_form/Dobor_zaworu.h"
#include "sizing_form/LiquidProperties.h"
#include "sizing_form/StateControls.h"

namespace duvo {

namespace {

// The first row of the liquids table that bears the name the list shows, as
// the table shows its texts; all texts empty when no row bears it. Browsing
// the liquids window moves the table's current row but not the choice, so the
// name on the sheet and the properties copied always belong together.
LiquidRow chosenLiquidRow(const TDBLookupComboBox& list) {
    TTable* table = list.ListSource() ? list.ListSource()->DataSet() : nullptr;
    const std::string& name = list.Text();
    if (!table || !table->Active() || name.empty()) {
        return {};
    }
    auto text = [table](int row, const char* field) {
        return fieldValueText(table->ValueAt(row, table->FieldByName(field)->Index()));
    };
    for (int row = 0; row < table->RecordCount(); ++row) {
        if (text(row, list.ListField().c_str()) == name) {
            return {text(row, "Gestosc"), text(row, "Temperatura"), text(row, "Lepkosc"), text(row, "Cos"),
                    text(row, "Cos1")};
        }
    }
    return {};
}

}  // namespace

void TForm4::DB111Click(TObject*) {
    DB111->SetListFieldIndex(1);
    Edit62->Hide();
    Button3->Click();
    Button5->Click();
}

void TForm4::Button3Click(TObject*) {
    if (cieczWybrana() <= 0) {
        return;
    }
    const LiquidProperties p = liquidProperties(chosenLiquidRow(*DB111));
    for (State s : {State::Minimal, State::Nominal, State::Maximal}) {
        StateControls c = stateControls(*this, Tab::OtherLiquids, s);
        if (c.box->Checked()) {
            c.rho->SetText(p.rho);
            c.T->SetText(p.T);
            c.nu->SetText(p.nu);
            c.pv->SetText(p.pv);
            c.pc->SetText(p.pc);
        }
    }
}

}  // namespace duvo
