#pragma once
// The proposal window in a headless application, after the sizing window
// whose kind lists its load fills, over catalogues written by the test into
// a temporary install folder; the main window is an empty stand-in.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/CatalogueBuilder.h"
#include "catalogue/CatalogueFiles.h"
#include "common/InstallFolder.h"
#include "proposal/Propozycja_zaworu.h"
#include "proposal/SmallCatalogue.h"
#include "shell/WindowRegistry.h"
#include "sizing_form/Dobor_zaworu.h"
#include "support/HeadlessApp.h"
#include "support/Picks.h"
#include "support/TempFolder.h"

namespace duvo::test {

class ProposalWindow : public HeadlessApp {
protected:
    void SetUp() override {
        forgetWindows();
        setCurrentInstallFolder(install.path());
        std::filesystem::create_directories(includeFolder(install.path()));
    }
    void TearDown() override {
        forgetWindows();
        setCurrentInstallFolder(defaultInstallFolder());
    }

    std::filesystem::path valveFile() const { return zaworyPath(install.path()); }
    std::filesystem::path actuatorFile() const { return silownikiPath(install.path()); }

    void valves(const std::vector<Valve>& v) { ASSERT_TRUE(writeCatalogue(valveFile(), valveImage(v))); }
    void actuators(const std::vector<Actuator>& a) {
        ASSERT_TRUE(writeCatalogue(actuatorFile(), actuatorImage(a)));
    }

    // Start-up's order: the main window, the sizing window, the proposal window.
    void create() {
        app.CreateForm(mainForm);
        app.CreateForm(Form4);
        app.CreateForm(Form5);
    }

    // Creates the window and shows it as the main menu does.
    void open() {
        create();
        Form5->Show();
    }

    // The same over the small catalogue.
    void openSmall() {
        valves(smallValves());
        actuators(smallActuators());
        open();
    }

    static std::vector<std::string> items(const TStrings& list) { return list.toVector(); }

    // Chooses the item of that text, as the engineer does.
    static void choose(TComboBox* c, const std::string& text) { test::choose(c, text); }
    static void choose(TListBox* l, const std::string& text) { test::choose(l, text); }

    TempFolder install;
    TForm* mainForm = nullptr;
};

}  // namespace duvo::test
