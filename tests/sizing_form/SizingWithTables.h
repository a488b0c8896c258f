#pragma once
// The sizing window with the liquids and valve-type windows created after it,
// as start-up creates them, over the small tables of db/TableFiles.h:
//   liquids: Woda 20 °C, Etanol 20 °C, Woda 80 °C, Olej (no numbers);
//   valve types: Grzybowy 0,9 0,46; Kulowy 0,74 0,99; Przepustnica 0,62 0,57.

#include <filesystem>
#include <string>
#include <vector>

#include "db/TableFiles.h"
#include "reference_tables/Vorlan6u.h"
#include "reference_tables/Vorlan8u.h"
#include "support/SizingWindow.h"

namespace duvo::test {

class SizingWithTables : public SizingWindow {
protected:
    void SetUp() override {
        SizingWindow::SetUp();
        std::filesystem::create_directories(tablesFolder(install.path()));
        makeLiquids(tablesFolder(install.path()));
        makeValveTypes(tablesFolder(install.path()));
        app.CreateForm(Form6);
        app.CreateForm(Form8);
    }

    // The texts of a state's density, temperature, viscosity, vapour and
    // critical pressure edits, in the order the copy writes them.
    std::vector<std::string> properties(State s) {
        StateControls c = state(Tab::OtherLiquids, s);
        return {c.rho->Text(), c.T->Text(), c.nu->Text(), c.pv->Text(), c.pc->Text()};
    }

    // Chooses the liquid in the list as a person does, on the other-liquids tab.
    void chooseLiquid(int row) {
        Form4->Show();
        Form4->PageControl1->SetActivePage(Form4->TabSheet3);
        Form4->DB111->pick(row);
    }
};

}  // namespace duvo::test
