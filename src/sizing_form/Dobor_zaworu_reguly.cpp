// The water tab's input rules: which inputs are open, when "Stan minimalny"
// and "Stan maksymalny" can be ticked, and when "OBLICZ" and "Zapisz jako"
// are available. "OBLICZ" and "Zapisz jako" have no state of their own: every
// water input change, state-box click, "Znajomość średnic" click and wall
// thickness change ends with the input watcher, which decides them.
#include <optional>

#include "sizing_form/Dobor_zaworu.h"
#include "sizing_form/InputRules.h"
#include "sizing_form/TemperatureLimits.h"

namespace duvo {

namespace {

void enableCalculation(TForm4& f, bool on) {
    f.BitBtn1->SetEnabled(on);
    f.Zapisz1->SetEnabled(on);
}

}  // namespace

void TForm4::Edit14Change(TObject*) {
    otherStatesFollowNominalP1(*this, Tab::Water);
    waterTemperatureLimit();
    BitBtn2->Show();
    if (!temperatureBeingSigned(*this, Tab::Water)) {
        enableCalculation(*this, false);
        Label75->SetCaption(lowerLimitText(CB4->ItemIndex() != 1));
        if (!optionsIncomplete(tabControls(*this, Tab::Water))) {
            if (std::optional<bool> decided = completenessDecision(stateMarks(*this, Tab::Water))) {
                enableCalculation(*this, *decided);
            }
        }
        if (anyTemperatureGiven(*this, Tab::Water)) {
            waterTemperatureCheck();
        }
    }
    BitBtn2->Hide();
}

void TForm4::Button8Click(TObject*) {
    columnRoutine(*this, Tab::Water, State::Nominal);
}

void TForm4::Button9Click(TObject*) {
    columnRoutine(*this, Tab::Water, State::Minimal);
}

void TForm4::Button10Click(TObject*) {
    columnRoutine(*this, Tab::Water, State::Maximal);
}

// The diameters open with their box whether a state is ticked or not; the
// watcher comes last, so a failure of it leaves the diameters as the box says.
void TForm4::Button11Click(TObject*) {
    diametersKnownStep(tabControls(*this, Tab::Water), srednice->Checked());
    Button2->Click();
}

void TForm4::TCB1Click(TObject*) {
    Button8->Click();
    Button16->Click();
}

void TForm4::TCB2Click(TObject*) {
    Button9->Click();
    Button16->Click();
}

void TForm4::TCB3Click(TObject*) {
    Button10->Click();
    Button16->Click();
}

void TForm4::sredniceClick(TObject*) {
    Button17->Click();
}

void TForm4::LMDCheckBox1Click(TObject*) {
    if (LMDCheckBox1->Checked()) {
        Edit41->SetEnabled(true);
        Edit41->SetColor(clWindow);
        Label126->SetEnabled(true);
        if (Edit41->Text().empty()) {
            BitBtn1->SetEnabled(false);
        }
    } else {
        Button2->Click();
        Edit41->SetColor(cl3DLight);
        Edit41->SetEnabled(false);
        Label126->SetEnabled(false);
    }
}

void TForm4::Edit41Change(TObject*) {
    Button2->Click();
}

}  // namespace duvo
