#pragma once
// The two forms of the order sheet in a headless application, created as
// start-up creates them (the template first), with a fresh install folder.

#include <gtest/gtest.h>

#include <string>

#include "common/InstallFolder.h"
#include "order/Formularz.h"
#include "order/Formularz1.h"
#include "order/SheetCells.h"
#include "support/HeadlessApp.h"
#include "support/TempFolder.h"

namespace duvo::test {

class OrderSheetForms : public HeadlessApp {
protected:
    TempFolder temp;

    void SetUp() override {
        setCurrentInstallFolder(temp.path() / "DUVO 2010");
        app.SetTitle("DUVO 2010");
        app.CreateForm(Form36);
        app.CreateForm(Form37);
    }
    void TearDown() override {
        Form36 = nullptr;
        Form37 = nullptr;
        setCurrentInstallFolder(defaultInstallFolder());
    }

    static TForm& form(SheetForm which) {
        return which == SheetForm::orderForm ? static_cast<TForm&>(*Form37) : static_cast<TForm&>(*Form36);
    }
    // The caption of a label of one form, by its name.
    static std::string caption(SheetForm which, const char* name) {
        auto* label = dynamic_cast<TLabel*>(form(which).FindComponent(name));
        return label ? label->Caption() : "(no label " + std::string(name) + ")";
    }
};

}  // namespace duvo::test
