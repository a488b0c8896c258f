// The other-liquids tab's input rules: which inputs are open, when "Stan
// minimalny" and "Stan maksymalny" can be ticked, and when "OBLICZ" is
// available. Only a named liquid makes the states worth judging; its
// properties count for completeness. Every routine that decides "OBLICZ" ends
// with the tab's input watcher, so the thickness, the diameters, the property
// inputs and the temperature range are always judged together.
#include <optional>

#include "sizing_form/Dobor_zaworu.h"
#include "sizing_form/InputRules.h"

namespace duvo {

void TForm4::Edit59Change(TObject*) {
    otherStatesFollowNominalP1(*this, Tab::OtherLiquids);
    otherLiquidsTemperatureLimit();
    BitBtn5->Show();
    if (!temperatureBeingSigned(*this, Tab::OtherLiquids)) {
        if (!DB111->Text().empty()) {
            if (optionsIncomplete(tabControls(*this, Tab::OtherLiquids))) {
                BitBtn3->SetEnabled(false);
            } else if (std::optional<bool> decided =
                           completenessDecision(stateMarks(*this, Tab::OtherLiquids))) {
                BitBtn3->SetEnabled(*decided);
            }
        }
        if (anyTemperatureGiven(*this, Tab::OtherLiquids)) {
            otherLiquidsTemperatureCheck();
        }
    }
    BitBtn5->Hide();
}

void TForm4::Button15Click(TObject*) {
    columnRoutine(*this, Tab::OtherLiquids, State::Nominal);
    Button5->Click();
}

void TForm4::Button13Click(TObject*) {
    columnRoutine(*this, Tab::OtherLiquids, State::Minimal);
    Button5->Click();
}

void TForm4::Button14Click(TObject*) {
    columnRoutine(*this, Tab::OtherLiquids, State::Maximal);
    Button5->Click();
}

// A state ticked takes the chosen liquid's properties before its column opens.
void TForm4::TCB111Click(TObject*) {
    Button3->Click();
    Button5->Click();
    Button15->Click();
}

void TForm4::TCB222Click(TObject*) {
    Button3->Click();
    Button5->Click();
    Button13->Click();
}

void TForm4::TCB333Click(TObject*) {
    Button3->Click();
    Button5->Click();
    Button14->Click();
}

// The diameters open only while a state is ticked.
void TForm4::srednice111Click(TObject*) {
    diametersKnownStep(tabControls(*this, Tab::OtherLiquids),
                       srednice111->Checked() && anyStateTicked(*this, Tab::OtherLiquids));
    Button5->Click();
}

void TForm4::LMDCheckBox2Click(TObject*) {
    const bool asked = LMDCheckBox2->Checked();
    Edit42->SetEnabled(asked);
    Edit42->SetColor(inputColor(asked));
    Label131->SetEnabled(asked);
    Button5->Click();
}

void TForm4::Edit42Change(TObject*) {
    Button5->Click();
}

}  // namespace duvo
