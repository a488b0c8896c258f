// Units, pressure mode and characteristic. The p1 and p2 units of a tab are
// always the same; a change of unit never converts what is typed, so the
// tab's results, computed for the old meaning, are taken away. One gauge flag
// serves both tabs, and both tabs' panel pairs always show it.
#include "sizing_form/Dobor_zaworu.h"
#include "sizing_form/StateResults.h"

namespace duvo {

namespace {

// The partner takes the changed combo's unit; true when that is a new unit.
bool pairUnits(const TComboBox* changed, TComboBox* partner) {
    const int unit = changed->ItemIndex() == 0 ? 0 : 1;
    const bool isNew = partner->ItemIndex() != unit;
    partner->SetItemIndex(unit);
    return isNew;
}

void showMode(TPanel* panel, bool chosen) {
    panel->SetBorderStyle(chosen ? TBorderStyle::bsSingle : TBorderStyle::bsNone);
    panel->SetColor(chosen ? clLime : clSilver);
}

}  // namespace

void TForm4::CB1Change(TObject*) {
    if (pairUnits(CB1, CB2)) {
        Button4->Click();
    }
    Button2->Click();
}

void TForm4::CB2Change(TObject*) {
    if (pairUnits(CB2, CB1)) {
        Button4->Click();
    }
    Button2->Click();
}

void TForm4::CB3Change(TObject*) {
    Button4->Click();
}

// The watcher checks the temperatures again in the new unit.
void TForm4::CB4Change(TObject*) {
    Button4->Click();
    Button2->Click();
}

void TForm4::CB111Change(TObject*) {
    if (pairUnits(CB111, CB222)) {
        clearResults(*this, Tab::OtherLiquids);
    }
    Button5->Click();
}

void TForm4::CB222Change(TObject*) {
    if (pairUnits(CB222, CB111)) {
        clearResults(*this, Tab::OtherLiquids);
    }
    Button5->Click();
}

void TForm4::CB333Change(TObject*) {
    clearResults(*this, Tab::OtherLiquids);
}

void TForm4::Panel1Click(TObject*) {
    choosePressureMode(0);
}

void TForm4::Panel2Click(TObject*) {
    choosePressureMode(1);
}

void TForm4::Panel4Click(TObject*) {
    choosePressureMode(0);
}

void TForm4::Panel3Click(TObject*) {
    choosePressureMode(1);
}

// Both calculations read the flag, so a new mode takes both tabs' results away.
void TForm4::choosePressureMode(int gauge) {
    const bool isNew = Nadcisnienie != gauge;
    Nadcisnienie = gauge;
    for (TPanel* absolute : {Panel1, Panel4}) {
        showMode(absolute, gauge == 0);
    }
    for (TPanel* gaugePanel : {Panel2, Panel3}) {
        showMode(gaugePanel, gauge == 1);
    }
    if (isNew) {
        Button4->Click();
        clearResults(*this, Tab::OtherLiquids);
    }
}

}  // namespace duvo
