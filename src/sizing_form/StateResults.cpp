#include "sizing_form/StateResults.h"

#include "sizing/PredkoscPrzeplywu.h"
#include "sizing/ZmienneObliczen.h"

namespace duvo {

void fillDiameters(const StateControls& c, const std::vector<std::string>& diameters) {
    c.diameters->Items().Clear();
    for (const std::string& d : diameters) {
        c.diameters->Items().Add(d);
    }
    c.diameters->SetItemIndex(0);
}

void showVelocity(const StateControls& c, const TabControls& t, const std::string& diameterText) {
    Velocity v = PredkoscPrzeplywu(Zmienne, c.Q->Text(), t.flowUnit->ItemIndex() == 1, diameterText);
    c.velocity->SetText(v.text);
    c.velocityLabel->SetColor(v.tooFast ? clRed : clActiveBorder);
    c.velocity->SetFontColor(v.tooFast ? clRed : clBlack);
}

void clearResults(TForm4& f, Tab tab) {
    const TabControls t = tabControls(f, tab);
    t.regime->Clear();
    t.cavitation->Clear();
    t.proposal->SetEnabled(false);
    t.kind->SetEnabled(false);
    for (State s : kStates) {
        StateControls c = stateControls(f, tab, s);
        for (TEdit* e : {c.kv, c.velocity, c.travel, c.noise}) {
            e->Clear();
        }
        c.kvs->Clear();
        c.diameters->Clear();
        c.velocityLabel->Hide();
    }
    t.parameterCheck->SetEnabled(false);
}

}  // namespace duvo
