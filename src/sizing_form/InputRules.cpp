#include "sizing_form/InputRules.h"

namespace duvo {

namespace {

bool complete(Tab tab, const StateControls& c, const TabControls& t) {
    if (anyEmpty({c.p1, c.p2, c.Q, c.T, t.FL, t.Fd})) {
        return false;
    }
    if (tab == Tab::OtherLiquids && anyEmpty({c.rho, c.pv, c.pc, c.nu})) {
        return false;
    }
    return !t.diametersKnown->Checked() || !anyEmpty({t.d, t.D1, t.D2});
}

}  // namespace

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

bool anyStateTicked(TForm4& f, Tab tab) {
    for (State s : kStates) {
        if (stateControls(f, tab, s).box->Checked()) {
            return true;
        }
    }
    return false;
}

void otherStatesFollowNominalP1(TForm4& f, Tab tab) {
    StateControls nominal = stateControls(f, tab, State::Nominal);
    if (nominal.box->Checked()) {
        const bool given = !nominal.p1->Text().empty();
        stateControls(f, tab, State::Minimal).box->SetEnabled(given);
        stateControls(f, tab, State::Maximal).box->SetEnabled(given);
    }
}

bool temperatureBeingSigned(TForm4& f, Tab tab) {
    for (State s : kStates) {
        if (stateControls(f, tab, s).T->Text() == "-") {
            return true;
        }
    }
    return false;
}

bool anyTemperatureGiven(TForm4& f, Tab tab) {
    for (State s : kStates) {
        if (!stateControls(f, tab, s).T->Text().empty()) {
            return true;
        }
    }
    return false;
}

std::array<StateMarks, 3> stateMarks(TForm4& f, Tab tab) {
    const TabControls t = tabControls(f, tab);
    std::array<StateMarks, 3> marks;
    for (std::size_t i = 0; i < kStates.size(); ++i) {
        StateControls c = stateControls(f, tab, kStates[i]);
        marks[i] = {c.box->Checked(), complete(tab, c, t)};
    }
    return marks;
}

bool optionsIncomplete(const TabControls& t) {
    const bool diametersMissing = t.diametersKnown->Checked() && anyEmpty({t.d, t.D1, t.D2});
    // The noise estimate needs the thickness once its box is ticked.
    const bool thicknessMissing = t.wallThicknessKnown->Checked() && t.wallThickness->Text().empty();
    return diametersMissing || thicknessMissing;
}

void columnRoutine(TForm4& f, Tab tab, State state) {
    StateControls c = stateControls(f, tab, state);
    const TabControls t = tabControls(f, tab);
    const bool open = c.box->Checked();
    for (TEdit* e : {c.p1, c.p2, c.Q, c.T}) {
        e->SetEnabled(open);
        e->SetColor(inputColor(open));
    }
    if (tab == Tab::OtherLiquids && !open) {
        for (TEdit* e : {c.rho, c.pv, c.pc, c.nu}) {
            e->Clear();
        }
    }
    if (!anyStateTicked(f, tab)) {
        for (TEdit* e : {t.d, t.D1, t.D2}) {
            e->SetEnabled(false);
            e->SetColor(cl3DLight);
        }
        return;
    }
    const bool known = t.diametersKnown->Checked();
    if (open) {
        for (TEdit* e : {t.d, t.D1, t.D2}) {
            e->SetEnabled(known);
        }
    }
    if (known) {
        t.d->SetColor(clWindow);
    }
    t.D1->SetColor(inputColor(known));
    t.D2->SetColor(inputColor(known));
}

void diametersKnownStep(const TabControls& t, bool open) {
    for (TEdit* e : {t.d, t.D1, t.D2}) {
        e->SetEnabled(open);
        e->SetColor(inputColor(open));
    }
    if (t.diametersKnown->Checked()) {
        t.wallThicknessKnown->SetEnabled(true);
    } else {
        t.wallThicknessKnown->SetChecked(false);
        t.wallThicknessKnown->SetEnabled(false);
    }
}

}  // namespace duvo
