// The liquids and valve-type windows over a table file that another program
// changes while they are open: what a refresh shows afterwards is what the
// file holds, or, when the file lost a field the window shows, the rows as
// they were with the error box saying which field is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sizing_form/SizingWithTables.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;

class AnotherProgram : public test::SizingWithTables {
protected:
    std::filesystem::path folder() const { return tablesFolder(install.path()); }
};

struct LostFieldRow {
    const char* what;
    const char* file;
    // What the other program does: the statements it runs on the file, or on
    // a copy it then renames over the file.
    const char* sql;
    bool replaces;
    TForm* (*window)();
    TDBGrid* (*grid)();
    TDBNavigator* (*navigator)();
    int column;
    Texts shown;
    std::string (*bound)();
    std::string boundShows;
    std::string error;
};

TForm* liquidsWindow() {
    return Form6;
}
TDBGrid* liquidsGrid() {
    return Form6->DBGrid1;
}
TDBNavigator* liquidsNavigator() {
    return Form6->DBNavigator;
}
TForm* valveTypesWindow() {
    return Form8;
}
TDBGrid* valveTypesGrid() {
    return Form8->DBGrid1;
}
TDBNavigator* valveTypesNavigator() {
    return Form8->DBNavigator;
}

// A field renamed or gone is no value of the rows: a refresh that cannot read
// it keeps the rows the window shows, in the grid and in the sizing window's
// bound boxes, rather than showing the field's name in every row.
TEST_F(AnotherProgram, ARefreshAfterAFieldIsRenamedOrGoneKeepsTheRowsShown) {
    const LostFieldRow rows[] = {
        {"liquids: viscosity renamed", "Ciecze.db",
         R"(ALTER TABLE "Ciecze" RENAME COLUMN "Lepkosc" TO "Lepkosc cSt";)", false, liquidsWindow,
         liquidsGrid, liquidsNavigator, 3, Texts{"1,004", "1,51", "0,365", ""},
         [] { return Form4->DBC3->Text(); }, "1,004",
         "Cannot read the table again: no such column: Ciecze.Lepkosc."},
        {"valve types: FL renamed", "Typ zaworu.DB",
         R"(ALTER TABLE "Typ zaworu" RENAME COLUMN "Wsp. Fl" TO "FL";)", false, valveTypesWindow,
         valveTypesGrid, valveTypesNavigator, 1, Texts{"0,9", "0,74", "0,62"},
         [] { return Form4->Edit28->Text(); }, "0,9",
         "Cannot read the table again: no such column: Typ zaworu.Wsp. Fl."},
        {"liquids: a file without the critical pressure put in place", "Ciecze.db",
         R"(CREATE TABLE "Ciecze2" AS SELECT "Nazwa Cieczy", "Temperatura", "Gestosc", "Lepkosc", "Cos"
                FROM "Ciecze";
            DROP TABLE "Ciecze";
            ALTER TABLE "Ciecze2" RENAME TO "Ciecze";)",
         true, liquidsWindow, liquidsGrid, liquidsNavigator, 5, Texts{"22120", "6148", "22120", ""},
         [] { return Form4->DBC1->Text(); }, "998,2",
         "Cannot read the table again: no such column: Ciecze.Cos1."},
    };
    for (const LostFieldRow& r : rows) {
        SCOPED_TRACE(r.what);
        // Each window reads the small tables afresh.
        std::filesystem::remove(folder() / "Ciecze.db");
        std::filesystem::remove(folder() / "Typ zaworu.DB");
        test::makeLiquids(folder());
        test::makeValveTypes(folder());
        liquidsNavigator()->Button(nbRefresh)->clickByUser();
        valveTypesNavigator()->Button(nbRefresh)->clickByUser();
        platform.clearMessages();
        r.window()->Show();
        if (r.replaces) {
            const std::filesystem::path copy = folder() / "copy.db";
            std::filesystem::copy_file(folder() / r.file, copy);
            test::makeTableFile(folder(), "copy.db", r.sql);
            std::filesystem::rename(copy, folder() / r.file);
        } else {
            test::makeTableFile(folder(), r.file, r.sql);
        }
        r.navigator()->Button(nbRefresh)->clickByUser();
        EXPECT_EQ(platform.errorTexts(), Texts{r.error});
        Texts shown;
        for (int row = 0; row < r.grid()->RowCount(); ++row) {
            shown.push_back(r.grid()->CellText(r.column, row));
        }
        EXPECT_EQ(shown, r.shown);
        EXPECT_EQ(r.bound(), r.boundShows);
        r.window()->Hide();
    }
}

}  // namespace
}  // namespace duvo
