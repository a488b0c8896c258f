// The water tab's input rules: which inputs are open, when "Stan minimalny"
// and "Stan maksymalny" can be ticked, and when "OBLICZ" and "Zapisz jako"
// are available. "OBLICZ" and "Zapisz jako" have no state of their own: every
// water input change, state-box click, "Znajomość średnic" click and wall
// thickness change ends with the input watcher, which decides them.
#include <array>
#include <initializer_list>
#include <optional>

#include "sizing_form/Completeness.h"
#include "sizing_form/Dobor_zaworu.h"
#include "sizing_form/StateControls.h"
#include "sizing_form/TemperatureLimits.h"

namespace duvo {

namespace {

TColor inputColor(bool open) {
    return open ? clWindow : cl3DLight;
}

bool anyEmpty(std::initializer_list<const TEdit*> edits) {
    for (const TEdit* e : edits) {
        if (e->Text().empty()) {
            return true;
        }
    }
    return false;
}

bool complete(const TForm4& f, const StateControls& c) {
    if (anyEmpty({c.p1, c.p2, c.Q, c.T, f.Edit28, f.Edit29})) {
        return false;
    }
    return !f.srednice->Checked() || !anyEmpty({f.Edit13, f.Edit4, f.Edit5});
}

// A minus sign alone is the start of a negative temperature: the watcher
// waits for the next key before it judges anything.
bool temperatureBeingSigned(const TForm4& f) {
    return f.Edit6->Text() == "-" || f.Edit19->Text() == "-" || f.Edit25->Text() == "-";
}

void enableCalculation(TForm4& f, bool on) {
    f.BitBtn1->SetEnabled(on);
    f.Zapisz1->SetEnabled(on);
}

void columnRoutine(TForm4& f, State state) {
    StateControls c = stateControls(f, Tab::Water, state);
    const bool open = c.box->Checked();
    for (TEdit* e : {c.p1, c.p2, c.Q, c.T}) {
        e->SetEnabled(open);
        e->SetColor(inputColor(open));
    }
    if (!f.TCB1->Checked() && !f.TCB2->Checked() && !f.TCB3->Checked()) {
        for (TEdit* e : {f.Edit13, f.Edit4, f.Edit5}) {
            e->SetEnabled(false);
            e->SetColor(cl3DLight);
        }
        return;
    }
    const bool known = f.srednice->Checked();
    if (open) {
        for (TEdit* e : {f.Edit13, f.Edit4, f.Edit5}) {
            e->SetEnabled(known);
        }
    }
    if (known) {
        f.Edit13->SetColor(clWindow);
    }
    f.Edit4->SetColor(inputColor(known));
    f.Edit5->SetColor(inputColor(known));
}

}  // namespace

void TForm4::Edit14Change(TObject*) {
    if (TCB1->Checked()) {
        const bool nominalPressureGiven = !Edit1->Text().empty();
        TCB2->SetEnabled(nominalPressureGiven);
        TCB3->SetEnabled(nominalPressureGiven);
    }
    waterTemperatureLimit();
    BitBtn2->Show();
    if (!temperatureBeingSigned(*this)) {
        enableCalculation(*this, false);
        Label75->SetCaption(lowerLimitText(CB4->ItemIndex() != 1));
        const bool diametersMissing = srednice->Checked() && anyEmpty({Edit13, Edit4, Edit5});
        // The noise estimate needs the thickness once its box is ticked.
        const bool thicknessMissing = LMDCheckBox1->Checked() && Edit41->Text().empty();
        if (!diametersMissing && !thicknessMissing) {
            std::array<StateMarks, 3> marks;
            for (std::size_t i = 0; i < kStates.size(); ++i) {
                StateControls c = stateControls(*this, Tab::Water, kStates[i]);
                marks[i] = {c.box->Checked(), complete(*this, c)};
            }
            if (std::optional<bool> decided = completenessDecision(marks)) {
                enableCalculation(*this, *decided);
            }
        }
        if (!Edit6->Text().empty() || !Edit19->Text().empty() || !Edit25->Text().empty()) {
            waterTemperatureCheck();
        }
    }
    BitBtn2->Hide();
}

void TForm4::Button8Click(TObject*) {
    columnRoutine(*this, State::Nominal);
}

void TForm4::Button9Click(TObject*) {
    columnRoutine(*this, State::Minimal);
}

void TForm4::Button10Click(TObject*) {
    columnRoutine(*this, State::Maximal);
}

void TForm4::Button11Click(TObject*) {
    if (srednice->Checked()) {
        LMDCheckBox1->SetEnabled(true);
    } else {
        LMDCheckBox1->SetChecked(false);
        LMDCheckBox1->SetEnabled(false);
    }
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
    const bool known = srednice->Checked();
    for (TEdit* e : {Edit13, Edit4, Edit5}) {
        e->SetEnabled(known);
        e->SetColor(inputColor(known));
    }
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
