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

}  // namespace duvo
