// "OBLICZ" on either tab: every ticked operating state, in the order nominal,
// minimal, maximal, is cleared (not ticked), rejected (p1 not above p2) or
// computed; a failure anywhere ends the run with one message.
#include <array>

#include "catalogue/CatalogueFiles.h"
#include "common/InstallFolder.h"
#include "common/NumberText.h"
#include "parameter_check/Kontrola.h"
#include "sizing/FlowCoefficient.h"
#include "sizing/FlowVerdicts.h"
#include "sizing/InputReading.h"
#include "sizing/KvsOffer.h"
#include "sizing/NoiseEstimate.h"
#include "sizing/SkokZaworu.h"
#include "sizing/WaterProperties.h"
#include "sizing/ZmienneObliczen.h"
#include "sizing_form/Dobor_zaworu.h"
#include "sizing_form/StateControls.h"
#include "sizing_form/StateResults.h"
#include "ui/Application.h"
#include "ui/Errors.h"

namespace duvo {

namespace {

class CalculationRun {
public:
    CalculationRun(TForm4& form, Tab tab) : f_(form), tab_(tab), t_(tabControls(form, tab)) {}

    void run() {
        start();
        try {
            for (State state : kStates) {
                stateBlock(state);
            }
            end();
        } catch (const HarnessError&) {
            throw;
        } catch (const std::exception&) {
            failed();
        }
        tail();
    }

private:
    bool water() const { return tab_ == Tab::Water; }

    void start() {
        f_.ProgressBar1->SetPosition(5);
        f_.Timer1->SetEnabled(true);
        f_.Panel11->Show();
        t_.parameterCheck->SetEnabled(false);
        t_.kind->SetItemIndex(-1);
        t_.kind->SetEnabled(false);
        t_.proposal->SetEnabled(false);
        for (State state : kStates) {
            StateControls c = stateControls(f_, tab_, state);
            c.kvsCover->Show();
            c.diametersCover->Show();
            c.velocityCover->Show();
            c.kvs->Items().Clear();
            c.diameters->Items().Clear();
            c.catalogueKvs->Items().Clear();
            for (TEdit* e : {c.noise, c.kv, c.velocity, c.travel}) {
                e->SetText("");
            }
            // The water results reset hides the "<3m/s" labels; a new run
            // brings back the unit beside each velocity it may show.
            if (water()) {
                c.velocityLabel->Show();
            }
        }
    }

    void stateBlock(State state) {
        if (state == State::Minimal) {
            f_.ProgressBar1->SetPosition(35);
        } else if (state == State::Maximal) {
            f_.ProgressBar1->SetPosition(65);
        }
        StateControls c = stateControls(f_, tab_, state);
        if (!c.box->Checked()) {
            clear(c, state);
            return;
        }
        if (!water()) {
            c.kvs->SetEnabled(true);
            c.diameters->SetEnabled(true);
        }
        if (!inletAboveOutlet(c.p1->Text(), c.p2->Text())) {
            reject(c);
            return;
        }
        c.p2->SetFontColor(clBlack);
        compute(c, state);
    }

    void clear(const StateControls& c, State state) {
        if (water()) {
            for (TEdit* e : {c.rho, c.pv, c.pc, c.nu, c.kv}) {
                e->SetText("");
            }
        } else {
            for (TEdit* e : {c.kv, c.velocity, c.travel}) {
                e->SetText("");
            }
        }
        for (TComboBox* list : {c.kvs, c.diameters}) {
            list->Items().Clear();
            list->SetItemIndex(-1);
            if (!water()) {
                list->SetEnabled(false);
            }
        }
        c.kvsCover->Show();
        c.diametersCover->Show();
        c.velocityLabel->SetColor(clActiveBorder);
        if (water() && state == State::Maximal) {
            f_.Label21->Show();
            f_.Label80->Show();
        }
    }

    // p1 not above p2: the state's p2 turns red on both tabs, and one message
    // per click names the fault.
    void reject(const StateControls& c) {
        c.p2->SetFontColor(clRed);
        if (!messageShown_) {
            messageShown_ = true;
            ShowMessage("Ciśnienie wejściowe powinno być większe niż ciśnienie wyjściowe.");
        }
        c.kvsCover->Hide();
        c.diametersCover->Hide();
    }

    void compute(const StateControls& c, State state) {
        readInputs(Zmienne, tab_, stateInputs(c));
        if (water()) {
            waterProperties(c);
        } else {
            readLiquidProperties(Zmienne, {c.pv->Text(), c.rho->Text(), c.nu->Text(), c.pc->Text()});
        }
        double kv = flowCoefficient(c, state);
        if (fgt(kv, 0.0L)) {
            offer(c, state);
        } else {
            c.kv->SetText("");
            c.velocityLabel->SetColor(clActiveBorder);
            c.kvs->SetEnabled(false);
            c.diameters->SetEnabled(false);
        }
        for (TEdit* e : {c.kv, c.velocity, c.travel}) {
            e->SetEnabled(true);
        }
        c.kvsCover->Hide();
        c.diametersCover->Hide();
        // Only this run's diameters give this state's outlet pipe.
        if (noiseDue(t_.wallThicknessKnown->Checked(), t_.diametersKnown->Checked())) {
            c.noise->SetText(noiseLevel(Zmienne, t_.wallThickness->Text(), c.rho->Text()));
        }
    }

    // The catalogue Kvs values that fit the state's Kv, the preselected one
    // with its diameters, and what follows from them.
    void offer(const StateControls& c, State state) {
        readCatalogue(zaworyPath(currentInstallFolder()), f_.Zawory);
        KvsOffer o;
        // The parameter check offers the nominal water state's Kvs values.
        TComboBox* checkKvs = water() && state == State::Nominal && Form39 ? Form39->KVSk : nullptr;
        try {
            offerKvs(f_.Zawory, tab_, c.kv->Text(), o);
        } catch (...) {
            showLists(c, o, checkKvs);
            throw;
        }
        showLists(c, o, checkKvs);
        kvsFound_[static_cast<std::size_t>(state)] = o.kvsFound;
        if (o.labelsReset) {
            c.velocityLabel->SetColor(clActiveBorder);
            c.travelLabel->SetColor(clActiveBorder);
        }
        c.kvs->SetItemIndex(o.selected);
        fillDiameters(c, o.diameters);
        c.velocity->SetFontColor(clBlack);

        if (c.diameters->Items().Count() >= 1) {
            showVelocity(c, t_, c.diameters->Text());
        }
        if (c.kvs->ItemIndex() > 0) {
            TravelInRun travel = travelInRun(tab_, SkokZaworu(Zmienne, c.kvs->Text(), c.kv->Text()));
            c.travel->SetText(travel.text);
            if (travel.setsLabel) {
                c.travelLabel->SetColor(travel.labelRed ? clRed : clActiveBorder);
            }
            if (travel.enablesKindCombo) {
                t_.kind->SetEnabled(true);
            }
        }
        FlowVerdicts verdicts = flowVerdicts(Zmienne, t_.diametersKnown->Checked());
        t_.regime->SetText(verdicts.regime);
        t_.cavitation->SetText(verdicts.cavitation);
    }

    // The scratch list and the Kvs lists as the offer built them, also when it
    // stopped at a catalogue text that is not a number.
    static void showLists(const StateControls& c, const KvsOffer& o, TComboBox* checkKvs) {
        for (const std::string& text : o.catalogueTexts) {
            c.catalogueKvs->Items().Add(text);
        }
        if (checkKvs) {
            checkKvs->Items().Clear();
        }
        for (std::size_t i = 0; i < o.kvsItems.size(); ++i) {
            for (TComboBox* list : {c.kvs, checkKvs}) {
                if (list) {
                    list->Items().Insert(static_cast<int>(i), o.kvsItems[i]);
                }
            }
        }
    }

    StateInputs stateInputs(const StateControls& c) const {
        StateInputs in;
        in.p1 = c.p1->Text();
        in.p2 = c.p2->Text();
        in.Q = c.Q->Text();
        in.T = c.T->Text();
        in.diametersKnown = t_.diametersKnown->Checked();
        in.d = t_.d->Text();
        in.D1 = t_.D1->Text();
        in.D2 = t_.D2->Text();
        in.FL = t_.FL->Text();
        in.Fd = t_.Fd->Text();
        in.p1InBar = t_.p1Unit->ItemIndex() == 1;
        in.p2InBar = t_.p2Unit->ItemIndex() == 1;
        in.flowInLitresPerMinute = t_.flowUnit->ItemIndex() == 1;
        in.temperatureInCelsius = water() && t_.temperatureUnit->ItemIndex() == 1;
        in.gauge = Nadcisnienie == 1;
        return in;
    }

    // The edits show what the step wrote before a failure too.
    void waterProperties(const StateControls& c) {
        WaterPropertyTexts shown;
        auto show = [&] {
            const std::pair<TEdit*, const std::string*> edits[] = {
                {c.pc, &shown.pc}, {c.pv, &shown.pv}, {c.rho, &shown.rho}, {c.nu, &shown.nu}};
            for (const auto& [edit, text] : edits) {
                if (!text->empty()) {
                    edit->SetText(*text);
                }
            }
        };
        try {
            duvo::waterProperties(Zmienne, shown);
        } catch (...) {
            show();
            throw;
        }
        show();
    }

    double flowCoefficient(const StateControls& c, State state) {
        FlowCoefficientResult result;
        try {
            duvo::flowCoefficient(Zmienne, tab_, state, t_.diametersKnown->Checked(), result);
        } catch (...) {
            c.kv->SetText(result.kvText);
            throw;
        }
        c.kv->SetText(result.kvText);
        for (const std::string& message : result.messages) {
            ShowMessage(message);
        }
        if (result.diameterError) {
            diameterError_ = true;
        }
        return result.workingKv;
    }

    void end() {
        if (water()) {
            bool anyTicked = false;
            for (State state : kStates) {
                anyTicked = anyTicked || stateControls(f_, tab_, state).box->Checked();
            }
            if (!anyTicked) {
                t_.regime->Clear();
                t_.cavitation->Clear();
            }
            for (State state : kStates) {
                StateControls c = stateControls(f_, tab_, state);
                if (c.kvs->Items().Count() > 1) {
                    c.kvs->SetEnabled(true);
                    c.diameters->SetEnabled(true);
                }
            }
            if (!diameterError_ && f_.SRED->Items().Count() >= 1) {
                t_.kind->SetEnabled(true);
            }
            if (diameterError_) {
                t_.kind->SetItemIndex(-1);
                t_.kind->SetEnabled(false);
                t_.proposal->SetEnabled(false);
            }
        } else if (!diameterError_) {
            t_.kind->SetEnabled(true);
        } else {
            t_.kind->SetEnabled(false);
            t_.proposal->SetEnabled(false);
        }
    }

    // A partial result gets no valve kind, so nothing can be handed on from
    // it; its lists take no pick either, as a pick would offer the kind again.
    void failed() {
        ShowMessage(water() ? "Niepoprawna wartość danych" : "Niepoprawna wartosc danych");
        t_.kind->SetItemIndex(-1);
        t_.kind->SetEnabled(false);
        for (State state : kStates) {
            StateControls c = stateControls(f_, tab_, state);
            c.kvs->SetEnabled(false);
            c.diameters->SetEnabled(false);
        }
    }

    void tail() {
        if (water()) {
            f_.ProgressBar1->SetPosition(95);
        }
        if (!(kvsFound_[0] && kvsFound_[1] && kvsFound_[2])) {
            ShowMessage("Brak zaworu odpowiadającego wartości Kv");
        }
        for (State state : kStates) {
            stateControls(f_, tab_, state).velocityCover->Hide();
        }
        if (!water()) {
            for (TLabel* l : {f_.Label23, f_.Label68, f_.Label24}) {
                l->Show();
            }
        }
        f_.ProgressBar1->SetPosition(100);
    }

    TForm4& f_;
    Tab tab_;
    TabControls t_;
    bool messageShown_ = false;
    bool diameterError_ = false;
    std::array<bool, 3> kvsFound_ = {true, true, true};
};

}  // namespace

void TForm4::BitBtn1Click(TObject*) {
    CalculationRun(*this, Tab::Water).run();
}

void TForm4::BitBtn3Click(TObject*) {
    CalculationRun(*this, Tab::OtherLiquids).run();
}

}  // namespace duvo
