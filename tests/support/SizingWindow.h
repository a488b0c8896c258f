#pragma once
// The sizing window in a headless application whose main window (the login
// window of the program) is an empty stand-in, installed in a temporary folder
// whose valve catalogue offers one Kvs within 100 m3/h above any Kv up to 900,
// with the working quantities and the gauge flag back at their start values
// (the window registry's reset), helpers that fill a state from code as the
// input rules would leave it, and what a person does on the shown window.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "catalogue/CatalogueEdits.h"
#include "catalogue/CatalogueFiles.h"
#include "common/InstallFolder.h"
#include "shell/WindowRegistry.h"
#include "sizing/ZmienneObliczen.h"
#include "sizing_form/Dobor_zaworu.h"
#include "sizing_form/StateControls.h"
#include "support/HeadlessApp.h"
#include "support/TempFolder.h"

namespace duvo::test {

// Ticks the state by a click unless it is ticked, and types p1, p2, Q and,
// when given, T.
inline void typeInputs(Tab t, State s, const std::string& p1, const std::string& p2, const std::string& q,
                       const std::string& temperature = "") {
    StateControls c = stateControls(*Form4, t, s);
    if (!c.box->Checked()) {
        c.box->toggle();
    }
    c.p1->typeText(p1);
    c.p2->typeText(p2);
    c.Q->typeText(q);
    if (!temperature.empty()) {
        c.T->typeText(temperature);
    }
}

// The water sizing a person types on the road tests: three states of 20 °C
// and 50 °C water through a valve of 50 mm in a 50 mm pipe, with a 4 mm wall.
inline void typeThreeWaterStatesInA50MmPipe() {
    TForm4& f = *Form4;
    typeInputs(Tab::Water, State::Nominal, "600", "300", "20", "20");
    typeInputs(Tab::Water, State::Minimal, "600", "450", "8", "20");
    typeInputs(Tab::Water, State::Maximal, "600", "200", "30", "50");
    f.srednice->toggle();
    f.Edit13->typeText("50");
    f.Edit4->typeText("50");
    f.Edit5->typeText("50");
    f.LMDCheckBox1->toggle();
    f.Edit41->typeText("4");
}

class SizingWindow : public HeadlessApp {
protected:
    // Window globals left by an earlier test point at nothing.
    void SetUp() override {
        forgetWindows();
        setCurrentInstallFolder(install.path());
        std::filesystem::create_directories(includeFolder(install.path()));
        catalogue({{"Uniwersalny",
                    "Przelotowy",
                    {"15", "25", "50", "100"},
                    {"0,01", "0,1", "1", "10", "100", "200", "300", "400", "500", "600", "700", "800", "900"},
                    {},
                    {}}});
        app.CreateForm(mainForm);
        app.CreateForm(Form4);
    }
    void TearDown() override {
        forgetWindows();
        setCurrentInstallFolder(defaultInstallFolder());
    }

    // Replaces the valve catalogue file.
    void catalogue(const std::vector<ZaworEntry>& valves) {
        ZaworyImage image;
        for (const ZaworEntry& v : valves) {
            appendTo(image, v);
        }
        writeCatalogue(zaworyPath(install.path()), image);
    }

    TempFolder install;
    TForm* mainForm = nullptr;

    StateControls state(Tab tab, State s) { return stateControls(*Form4, tab, s); }
    TabControls tab(Tab t) { return tabControls(*Form4, t); }

    // Ticks the state and types its process inputs.
    void enter(Tab t, State s, const std::string& p1, const std::string& p2, const std::string& q,
               const std::string& temperature = "20") {
        StateControls c = state(t, s);
        c.box->SetChecked(true);
        c.p1->SetText(p1);
        c.p2->SetText(p2);
        c.Q->SetText(q);
        c.T->SetText(temperature);
    }

    // The liquid's properties on the other-liquids tab (viscosity in 10^-6 m2/s).
    void liquid(State s, const std::string& pv, const std::string& rho, const std::string& nu,
                const std::string& pc) {
        StateControls c = state(Tab::OtherLiquids, s);
        c.pv->SetText(pv);
        c.rho->SetText(rho);
        c.nu->SetText(nu);
        c.pc->SetText(pc);
    }

    void valve(Tab t, const std::string& fl, const std::string& fd = "1") {
        TabControls c = tab(t);
        c.FL->SetText(fl);
        c.Fd->SetText(fd);
    }

    void diameters(Tab t, const std::string& d, const std::string& d1, const std::string& d2) {
        TabControls c = tab(t);
        c.diametersKnown->SetChecked(true);
        c.d->SetText(d);
        c.D1->SetText(d1);
        c.D2->SetText(d2);
    }

    void calculate(Tab t) { (t == Tab::Water ? Form4->BitBtn1 : Form4->BitBtn3)->Click(); }

    // An input open to a person in the window colour, or closed in the light 3-D colour.
    static void expectOpen(std::initializer_list<TEdit*> edits, bool open) {
        for (TEdit* e : edits) {
            EXPECT_EQ(e->Enabled(), open) << e->Name();
            EXPECT_EQ(e->Color(), open ? clWindow : cl3DLight) << e->Name();
        }
    }

    // What a person does, on a shown window.
    // Selects the whole text and types over it; an empty text is a Backspace.
    static void retype(TEdit* e, const std::string& text) {
        e->selectByUser(0, 99);
        if (text.empty()) {
            e->typeKey(8);
        } else {
            e->typeText(text);
        }
    }
};

}  // namespace duvo::test
