// The parameter check's handlers: the pressure drop and the authority of the
// chosen valve, the design authority's filter, and clearing the results.
#include "parameter_check/Kontrola.h"

#include "order/SheetCells.h"
#include "sizing/ParameterCheck.h"
#include "sizing_form/StateControls.h"
#include "ui/KeyFilters.h"

namespace duvo {

namespace {

// The text in the cell, or the cell's design text back.
void putCell(SheetRow row, SheetColumn column, bool written, const std::string& text) {
    if (written) {
        writeCell(row, column, text);
    } else {
        resetCell(row, column);
    }
}

// The check's cells of the order sheet: the design authority in the states
// ticked on the hand-off tab, the pressure drop and the authority of the chosen
// valve at the nominal state, for which they were computed. Every other cell of
// these rows gets its design text back, so the sheet never shows two checks.
void writeCheck(const TForm39& check, const std::string& authority) {
    for (State state : kStates) {
        SheetColumn column = stateColumn(state);
        const bool ticked = stateControls(*Form4, check.handOffTab, state).box->Checked();
        const bool nominal = state == State::Nominal;
        putCell(SheetRow::ap, column, ticked, check.Edit9->Text());
        putCell(SheetRow::valveDp, column, nominal, check.Edit4->Text());
        putCell(SheetRow::authority, column, nominal && !authority.empty(), authority);
    }
}

}  // namespace

void TForm39::LMDButton3Click(TObject*) {
    StateControls nominal = stateControls(*Form4, handOffTab, State::Nominal);
    TabControls tab = tabControls(*Form4, handOffTab);
    ValvePressureDrop drop =
        valvePressureDrop({nominal.rho->Text(), nominal.Q->Text(), KVSk->Text(), Edit1->Text(), Edit2->Text(),
                           tab.flowUnit->ItemIndex() == 1, Label8->Caption() == "bar"});
    Edit4->SetText(drop.dpVText);
    Edit5->SetText(drop.outletText);
    Label15->Show();
    Label16->Show();
    if (!Edit9->Text().empty()) {
        LMDButton2->SetEnabled(true);
        writeCheck(*this, "");
    }
}

void TForm39::LMDButton2Click(TObject*) {
    int kind = tabControls(*Form4, handOffTab).kind->ItemIndex();
    std::optional<Authority> authority = valveAuthority(kind, Edit4->Text(), Edit9->Text(), Edit7->Text());
    if (!authority) {
        // No formula for this kind: no authority may stand for it.
        Edit8->Clear();
        E16->Clear();
        return;
    }
    Edit8->SetText(authority->text);
    E16->SetText(authority->verdict);
    writeCheck(*this, authority->text);
}

void TForm39::Edit9Change(TObject*) {
    LMDButton2->SetEnabled(!Edit9->Text().empty() && !Edit4->Text().empty());
}

void TForm39::Edit9KeyPress(TObject*, char32_t& Key) {
    Key = filterKey(KeyKind::Decimal, Key);
}

void TForm39::KVSkChange(TObject*) {
    Edit4->Clear();
    Edit5->Clear();
    Edit8->Clear();
    E16->Clear();
    LMDButton2->SetEnabled(false);
}

void TForm39::LMDButton1Click(TObject*) {
    Close();
}

void TForm39::FormClose(TObject*, TCloseAction&) {
    Label15->Hide();
    Label16->Hide();
    for (TEdit* e : {Edit4, Edit5, Edit7, Edit8}) {
        e->Clear();
    }
    for (TMemo* m : {E13, E14, E15, E16}) {
        m->Clear();
    }
    LMDButton2->SetEnabled(false);
}

}  // namespace duvo
