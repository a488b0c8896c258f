// Choosing a liquid on the other-liquids tab: the choice is marked, the list
// uncovered, and the liquid's first row copied into every ticked state; the
// state boxes repeat the copy, which always takes the row of the name shown.
#include <gtest/gtest.h>

#include "db/Sqlite.h"
#include "sizing_form/SizingWithTables.h"

namespace duvo {
namespace {

const std::vector<std::string> kWater20 = {"998,2", "20", "1,004", "2,34", "22120"};
const std::vector<std::string> kEthanol = {"789,3", "20", "1,51", "5,87", "6148"};
const std::vector<std::string> kUntouched = {"", "", "", "", ""};

class LiquidChoice : public test::SizingWithTables {};

struct TickRow {
    const char* what;
    bool minimal;
    bool nominal;
    bool maximal;
};

class LiquidChoiceTicks : public test::SizingWithTables, public ::testing::WithParamInterface<TickRow> {};

TEST_P(LiquidChoiceTicks, EveryTickedStateReceivesTheRow) {
    const TickRow& r = GetParam();
    TForm4& f = *Form4;
    f.TCB222->SetChecked(r.minimal);
    f.TCB111->SetChecked(r.nominal);
    f.TCB333->SetChecked(r.maximal);
    ASSERT_EQ(f.cieczWybrana(), 0);
    ASSERT_TRUE(f.Edit62->Visible());

    chooseLiquid(0);
    EXPECT_EQ(f.DB111->Text(), "Woda");
    EXPECT_EQ(f.cieczWybrana(), 1);
    EXPECT_FALSE(f.Edit62->Visible());
    EXPECT_EQ(properties(State::Minimal), r.minimal ? kWater20 : kUntouched);
    EXPECT_EQ(properties(State::Nominal), r.nominal ? kWater20 : kUntouched);
    EXPECT_EQ(properties(State::Maximal), r.maximal ? kWater20 : kUntouched);
    EXPECT_TRUE(platform.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(States, LiquidChoiceTicks,
                         ::testing::Values(TickRow{"none", false, false, false},
                                           TickRow{"nominal", false, true, false},
                                           TickRow{"minimal and maximal", true, false, true},
                                           TickRow{"all three", true, true, true}));

TEST_F(LiquidChoice, NothingIsCopiedBeforeALiquidIsChosen) {
    TForm4& f = *Form4;
    f.TCB111->SetChecked(true);
    f.Button3->Click();
    EXPECT_EQ(properties(State::Nominal), kUntouched);
}

// Each text the copy changes runs its edit's change reaction once; a text
// that stays the same runs none.
TEST_F(LiquidChoice, EachChangedTextRunsItsReaction) {
    TForm4& f = *Form4;
    f.TCB111->SetChecked(true);
    f.Edit93->SetText("20");
    StateControls c = state(Tab::OtherLiquids, State::Nominal);
    std::vector<std::string> runs;
    for (TEdit* e : {c.rho, c.T, c.nu, c.pv, c.pc}) {
        e->OnChange = [&runs, e](TObject*) { runs.push_back(e->Name() + ":" + e->Text()); };
    }
    chooseLiquid(0);
    EXPECT_EQ(runs,
              (std::vector<std::string>{"Edit73:998,2", "Edit80:1,004", "Edit74:2,34", "Edit75:22120"}));
    runs.clear();
    chooseLiquid(0);
    EXPECT_TRUE(runs.empty());
    chooseLiquid(1);
    EXPECT_EQ(runs, (std::vector<std::string>{"Edit73:789,3", "Edit80:1,51", "Edit74:5,87", "Edit75:6148"}));
}

// The copy takes the first row bearing the name the list shows. Browsing the
// liquids window moves the shared current row, and the record boxes with it,
// but a state box ticked afterwards still gets the chosen liquid.
TEST_F(LiquidChoice, BrowsingTheLiquidsWindowLeavesTheChoiceAlone) {
    TForm4& f = *Form4;
    f.TCB111->SetChecked(true);
    chooseLiquid(2);  // the second "Woda" of the list: the first row of that name
    EXPECT_EQ(f.DB111->Text(), "Woda");
    EXPECT_EQ(properties(State::Nominal), kWater20);

    Form6->Show();
    for (int row : {2, 1}) {
        SCOPED_TRACE(row);
        Form6->DBGrid1->clickCell(0, row);
        EXPECT_EQ(Form6->Table1->RecNo(), row + 1);
        EXPECT_EQ(f.DBC1->Text(), row == 2 ? "971,8" : "789,3");
        EXPECT_EQ(f.DB111->Text(), "Woda");
        f.TCB222->SetChecked(true);
        f.Button3->Click();  // as the box's click does
        EXPECT_EQ(properties(State::Minimal), kWater20);
        EXPECT_EQ(properties(State::Nominal), kWater20);
        f.TCB222->SetChecked(false);
    }
}

TEST_F(LiquidChoice, ARowThatIsNotAllNumbersWritesNothing) {
    TForm4& f = *Form4;
    f.TCB111->SetChecked(true);
    f.Edit73->SetText("1000");
    int rulesRun = 0;
    f.Button5->OnClick = [&rulesRun](TObject*) { ++rulesRun; };

    chooseLiquid(3);  // "Olej": no numbers
    EXPECT_EQ(platform.errorTexts(), std::vector<std::string>{"'' is not a valid floating point value."});
    EXPECT_EQ(properties(State::Nominal), (std::vector<std::string>{"1000", "", "", "", ""}));
    EXPECT_EQ(rulesRun, 0);
    EXPECT_EQ(f.cieczWybrana(), 1);

    // A text in a number column, written by another program.
    {
        SqliteDb db(tablesFolder(install.path()) / "Ciecze.db", false);
        db.exec(R"(INSERT INTO "Ciecze" VALUES ('Smar', 20, 'gęsty', 30, 0, 1000))");
    }
    Form6->Table1->Refresh();
    chooseLiquid(4);
    EXPECT_EQ(platform.errorTexts().back(), "'gęsty' is not a valid floating point value.");
    EXPECT_EQ(properties(State::Nominal)[0], "1000");

    // The window goes on: another liquid is copied and checked.
    chooseLiquid(1);
    EXPECT_EQ(properties(State::Nominal), kEthanol);
    EXPECT_EQ(rulesRun, 1);
    EXPECT_EQ(platform.errorTexts().size(), 2u);
}

}  // namespace
}  // namespace duvo
