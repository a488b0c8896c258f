// "Kontrola parametrów" on either tab: the nominal state goes to the
// parameter-check window with its units, the design pressure drop and the
// regulation condition of each ticked state, and the window shows.
#include "parameter_check/Kontrola.h"
#include "sizing/ParameterCheck.h"
#include "sizing_form/Dobor_zaworu.h"
#include "sizing_form/StateControls.h"

namespace duvo {

namespace {

TMemo* conditionMemo(TForm39& check, State state) {
    switch (state) {
        case State::Nominal:
            return check.E13;
        case State::Minimal:
            return check.E14;
        case State::Maximal:
            return check.E15;
    }
    return nullptr;
}

void handOff(TForm4& f, Tab tab) {
    TForm39& check = *Form39;
    TabControls t = tabControls(f, tab);
    StateControls nominal = stateControls(f, tab, State::Nominal);
    check.handOffTab = tab;

    check.Edit1->SetText(nominal.p1->Text());
    check.Edit2->SetText(nominal.p2->Text());
    check.Edit3->SetText(nominal.Q->Text());
    check.Edit6->SetText(nominal.T->Text());
    for (TLabel* l : {check.Label13, check.Label8, check.Label15}) {
        l->SetCaption(t.p1Unit->Text());
    }
    for (TLabel* l : {check.Label16, check.Label5}) {
        l->SetCaption(t.p2Unit->Text());
    }
    check.Label7->SetCaption(t.temperatureUnit->Text());
    const bool litresPerMinute = t.flowUnit->ItemIndex() == 1;
    check.Label218->SetCaption(litresPerMinute ? "l/min" : "m /h");
    check.Label19->SetVisible(!litresPerMinute);
    check.KVSk->SetText(nominal.kvs->Text());
    check.Edit7->SetText(designPressureDrop(nominal.p1->Text(), nominal.p2->Text()));

    for (State state : kStates) {
        StateControls c = stateControls(f, tab, state);
        if (!c.box->Checked()) {
            continue;
        }
        // A state offered no Kvs has no ratio to judge.
        std::string condition;
        if (!c.kvs->Text().empty()) {
            condition = regulationConditionText(regulationConditionMet(state, c.kvs->Text(), c.kv->Text()));
        }
        conditionMemo(check, state)->SetText(condition);
    }
    check.Show();
}

}  // namespace

void TForm4::LMDButton3Click(TObject*) {
    handOff(*this, Tab::Water);
}

void TForm4::LMDButton4Click(TObject*) {
    handOff(*this, Tab::OtherLiquids);
}

}  // namespace duvo
