// "Zapisz jako" and "Otwórz": the water tab's case kept in a file of one
// sizing case record, and brought back and computed again by "OBLICZ".
#include <algorithm>

#include "case_file/CaseFile.h"
#include "parameter_check/Kontrola.h"
#include "sizing_form/Dobor_zaworu.h"
#include "sizing_form/StateControls.h"
#include "ui/Application.h"

namespace duvo {

namespace {

std::size_t position(State state) {
    return static_cast<std::size_t>(state);
}

TButton* columnRoutine(TForm4& f, State state) {
    switch (state) {
        case State::Nominal:
            return f.Button8;
        case State::Minimal:
            return f.Button9;
        case State::Maximal:
            return f.Button10;
    }
    return nullptr;
}

SizingCase waterCase(TForm4& f) {
    SizingCase c;
    for (State state : kStates) {
        StateControls s = stateControls(f, Tab::Water, state);
        c.states[position(state)] = {s.p1->Text(), s.p2->Text(), s.Q->Text(), s.T->Text()};
    }
    TabControls t = tabControls(f, Tab::Water);
    c.p1Unit = t.p1Unit->Text();
    c.p2Unit = t.p2Unit->Text();
    c.flowUnit = t.flowUnit->Text();
    c.temperatureUnit = t.temperatureUnit->Text();
    c.valveType = f.DBLookupComboBox1->Text();
    c.d = t.d->Text();
    c.D1 = t.D1->Text();
    c.D2 = t.D2->Text();
    c.wallThickness = t.wallThickness->Text();
    c.kind = t.kind->Text();
    c.FL = t.FL->Text();
    c.Fd = t.Fd->Text();
    c.designAuthority = Form39 ? Form39->Edit9->Text() : "";
    return c;
}

// Selects the unit as a person's pick would, so the combo's own reaction runs
// when the unit changes (a pressure unit takes its partner along); an empty
// or unknown unit leaves the combo alone.
void pickUnit(TComboBox* combo, const std::string& unit) {
    int index = indexOfExact(combo->Items(), unit);
    if (index < 0 || index == combo->ItemIndex()) {
        return;
    }
    combo->SetItemIndex(index);
    combo->OnChange(combo);
}

// The numbers are read in the units they were saved in.
void restoreUnits(TForm4& f, const SizingCase& c) {
    pickUnit(f.CB1, indexOfExact(f.CB1->Items(), c.p1Unit) >= 0 ? c.p1Unit : c.p2Unit);
    pickUnit(f.CB3, c.flowUnit);
    pickUnit(f.CB4, c.temperatureUnit);
}

// The last kind equal to the stored one, or the empty kind. It is selected
// whatever the run gave, so a save keeps it; it opens the check and the
// proposal only once a run or a Kvs pick has offered the list (enabled it).
void restoreKind(TForm4& f, const std::string& kind) {
    f.ComboBox2->SetItemIndex(std::max(0, lastIndexOfExact(f.ComboBox2->Items(), kind)));
    if (f.ComboBox2->Enabled()) {
        f.ComboBox2Change(f.ComboBox2);
    }
}

bool anyText(std::initializer_list<const std::string*> texts) {
    for (const std::string* text : texts) {
        if (!text->empty()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void TForm4::Zapisz1Click(TObject*) {
    if (!SaveDialog1->Execute()) {
        return;
    }
    if (!writeCaseFile(SaveDialog1->FileName(), packCase(waterCase(*this)))) {
        ShowMessage("Nie można zapisać pliku:\n" + SaveDialog1->FileName() + "\nPlik pozostał bez zmian.");
    }
}

void TForm4::Otwrz1Click(TObject*) {
    if (!OpenDialog1->Execute()) {
        return;
    }
    const std::string& file = OpenDialog1->FileName();
    DoborRec rec{};
    switch (readCaseFile(file, rec)) {
        case CaseReadStatus::ok:
            break;
        case CaseReadStatus::cannotOpen:
            ShowMessage("Nie można odczytać pliku:\n" + file + "\nNic nie zostało zmienione.");
            return;
        case CaseReadStatus::wrongSize:
            ShowMessage("Plik nie jest zapisanym doborem zaworu:\n" + file + "\nNic nie zostało zmienione.");
            return;
    }
    SizingCase c = unpackCase(rec);

    DBLookupComboBox1->Clear();
    restoreUnits(*this, c);
    for (State state : kStates) {
        StateControls s = stateControls(*this, Tab::Water, state);
        const CaseState& texts = c.states[position(state)];
        s.p1->SetText(texts.p1);
        s.p2->SetText(texts.p2);
        s.Q->SetText(texts.Q);
        s.T->SetText(texts.T);
        s.box->SetChecked(anyText({&texts.p1, &texts.p2, &texts.Q, &texts.T}));
        columnRoutine(*this, state)->Click();
    }
    Edit13->SetText(c.d);
    Edit4->SetText(c.D1);
    Edit5->SetText(c.D2);
    if (anyText({&c.d, &c.D1, &c.D2})) {
        srednice->SetChecked(true);
    }
    Edit41->SetText(c.wallThickness);
    if (!c.wallThickness.empty()) {
        LMDCheckBox1->SetChecked(true);
    }
    DBLookupComboBox1->Items().Add(c.valveType);
    Edit28->SetText(c.FL);
    Edit29->SetText(c.Fd);
    BitBtn1->Click();
    restoreKind(*this, c.kind);
    DBLookupComboBox1->SetItemIndex(0);
    if (Form39) {
        Form39->Edit9->SetText(c.designAuthority);
    }
}

}  // namespace duvo
