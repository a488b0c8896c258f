// The sizing window's bound boxes: data-bound edits and combo boxes that show
// a field of the current row of a table in another window.
#include <gtest/gtest.h>

#include "db/DatabaseErrors.h"
#include "db/TableFiles.h"
#include "db/TableWindows.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;

class BoundBoxes : public test::TableWindows {};

TEST_F(BoundBoxes, BoxesMadeBeforeTheTableWindowsShowTheFirstRowOnceTheyAreCreated) {
    EXPECT_EQ(form4->DBC1->Text(), "998,2");
    EXPECT_EQ(form4->DBC2->Text(), "20");
    EXPECT_EQ(form4->Edit28->Text(), "0,9");
    EXPECT_EQ(form4->Edit29->Text(), "0,46");
    EXPECT_EQ(form4->Edit28->Field(), form8->Table1->FieldByName("Wsp. Fl"));
    EXPECT_EQ(form4->DB111->Text(), "");
    EXPECT_TRUE(platform.errors().empty());
}

TEST_F(BoundBoxes, BoxesInTwoWindowsFollowTheRowTheOtherWindowMoves) {
    form8->DBGrid1->clickCell(0, 2);
    EXPECT_EQ(form4->Edit28->Text(), "0,62");
    EXPECT_EQ(form4->Edit68->Text(), "0,62");
    EXPECT_EQ(form4->Edit29->Text(), "0,57");
    EXPECT_EQ(takeLog(), (Texts{"Edit28Change:0,62", "Edit29Change:0,57", "Edit68Change:0,62"}));

    form6->DBNavigator->Button(nbNext)->clickByUser();
    EXPECT_EQ(form4->DBC1->Text(), "789,3");
    // Same temperature in the next row: the box's text does not change.
    EXPECT_EQ(form4->DBC2->Text(), "20");
    form6->DBNavigator->Button(nbLast)->clickByUser();
    EXPECT_EQ(form4->DBC1->Text(), "") << "a NULL field shows empty";
    EXPECT_EQ(form4->DBC2->Text(), "");
}

TEST_F(BoundBoxes, ChangeRunsOnlyWhenTheShownTextChanges) {
    form8->Table1->Edit();
    form8->Table1->FieldByName("Wsp. Fl")->setAsString("0,90");
    EXPECT_TRUE(takeLog().empty()) << "0,90 shows as 0,9, the text it showed";
    form8->Table1->FieldByName("Wsp. Fl")->setAsString("0,91");
    EXPECT_EQ(takeLog(), (Texts{"Edit28Change:0,91", "Edit68Change:0,91"}));
    form8->Table1->Cancel();
    EXPECT_EQ(takeLog(), (Texts{"Edit28Change:0,9", "Edit68Change:0,9"}));
}

TEST_F(BoundBoxes, TextWrittenFromCodeShowsUntilTheNextRowMoveOrDataChange) {
    struct Case {
        const char* what;
        std::function<void(TTable&)> run;
        const char* shown;
    };
    const Case cases[] = {
        {"no move", [](TTable&) {}, "0,85"},
        {"a move to the same row", [](TTable& t) { t.First(); }, "0,85"},
        {"a row move", [](TTable& t) { t.Next(); }, "0,74"},
        {"an edit begun", [](TTable& t) { t.Edit(); }, "0,85"},
        {"another field written",
         [](TTable& t) {
             t.Edit();
             t.FieldByName("Wsp. Fd")->setAsString("1");
         },
         "0,9"},
        {"an edit cancelled",
         [](TTable& t) {
             t.Edit();
             t.Cancel();
         },
         "0,9"},
        {"a refresh", [](TTable& t) { t.Refresh(); }, "0,9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form8->Table1->First();
        form4->Edit28->SetText("0,85");
        c.run(*form8->Table1);
        EXPECT_EQ(form4->Edit28->Text(), c.shown);
        form8->Table1->Cancel();
    }
    form4->Edit28->SetText("0,85");
    EXPECT_EQ(form8->Table1->FieldByName("Wsp. Fl")->AsString(), "0,9") << "nothing goes back into the table";
}

TEST_F(BoundBoxes, AClosedTableOrAnUnknownFieldShowsNothingAndReopeningShowsAgain) {
    form8->Table1->Close();
    EXPECT_EQ(form4->Edit28->Text(), "");
    EXPECT_EQ(form4->Edit28->Field(), nullptr);
    form8->Table1->Open();
    EXPECT_EQ(form4->Edit28->Text(), "0,9");
    form4->Edit28->SetDataField("Wsp. Kv");
    EXPECT_EQ(form4->Edit28->Text(), "");
}

TEST_F(BoundBoxes, ATableWindowGoneAndMadeAgainIsFoundAgainByName) {
    delete form8;
    form8 = nullptr;
    EXPECT_EQ(form4->Edit28->DataSource(), nullptr);
    EXPECT_EQ(form4->Edit28->Text(), "");
    form8 = new test::TTableWindow(&app, "Form8", folder.path(), "Typ zaworu.DB");
    EXPECT_EQ(form4->Edit28->DataSource(), form8->DataSource1);
    EXPECT_EQ(form4->Edit28->Text(), "0,9");
}

TEST(TableWindowCreation, ATableThatCannotBeOpenedFailsTheWindowAndLeavesTheBoxesWaiting) {
    test::TempFolder folder;
    HeadlessPlatform platform;
    TApplication app(platform);
    auto* form4 = new test::TBoundControlsWindow(&app);
    EXPECT_THROW(test::TTableWindow(&app, "Form8", folder.path(), "Typ zaworu.DB"), ETableOpenError);
    EXPECT_EQ(form4->Edit28->DataSource(), nullptr);
    test::makeValveTypes(folder.path());
    auto* form8 = new test::TTableWindow(&app, "Form8", folder.path(), "Typ zaworu.DB");
    EXPECT_EQ(form4->Edit28->Text(), "0,9");
    delete form8;
    delete form4;
}

}  // namespace
}  // namespace duvo
