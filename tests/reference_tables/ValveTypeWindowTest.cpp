// The valve-type window and the valve type of the sizing window: a click on
// rows of the grid fills the valve-type list and the factor boxes of both
// tabs; the factors follow the table's current row; the valve kind opens the
// parameter check and the proposal.
#include <gtest/gtest.h>

#include "sizing_form/SizingWithTables.h"
#include "ui/Keys.h"

namespace duvo {
namespace {

class ValveTypeWindow : public test::SizingWithTables {
protected:
    static std::vector<std::string> factors() {
        TForm4& f = *Form4;
        return {f.Edit28->Text(), f.Edit29->Text(), f.Edit68->Text(), f.Edit69->Text()};
    }
    static std::vector<std::string> listed() { return Form4->DBLookupComboBox1->Items().toVector(); }
};

TEST_F(ValveTypeWindow, AtStartTheListIsEmptyAndTheFactorsAreTheFirstRows) {
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(factors(), (std::vector<std::string>{"0,9", "0,46", "0,9", "0,46"}));
    EXPECT_EQ(Form8->Caption(), "DUVO 2010-Parametry typu zaworu");
    EXPECT_EQ(Form8->DBNavigator->Button(nbDelete)->Hint(), "Skasuj rekord");
    EXPECT_EQ(Form8->DBNavigator->Button(nbRefresh)->Hint(), "Odśwież dane");
    // The fixed cells, the column titles among them, are in the button shadow.
    EXPECT_EQ(Form8->DBGrid1->FixedColor(), clBtnShadow);
    for (int i = 0; i < Form8->DBGrid1->Columns().Count(); ++i) {
        EXPECT_EQ(Form8->DBGrid1->Columns()[i]->TitleColor(), clBtnShadow) << i;
    }
}

struct Click {
    int row;
    bool ctrl;
};

struct SelectionRow {
    const char* what;
    std::vector<Click> clicks;
    std::vector<std::string> listed;
    std::string shown;
    std::vector<std::string> factors;
};

TEST_F(ValveTypeWindow, AClickHandsTheSelectedRowsToTheSizingWindow) {
    const std::vector<std::string> przepustnica = {"0,62", "0,57", "0,62", "0,57"};
    const SelectionRow rows[] = {
        {"the third row", {{2, false}}, {"Przepustnica"}, "Przepustnica", przepustnica},
        {"a first row added",
         {{2, false}, {0, true}},
         {"Grzybowy", "Przepustnica"},
         "Grzybowy",
         przepustnica},
        {"all three",
         {{1, false}, {0, true}, {2, true}},
         {"Grzybowy", "Kulowy", "Przepustnica"},
         "Grzybowy",
         przepustnica},
        {"a plain click after several",
         {{0, false}, {2, true}, {1, false}},
         {"Kulowy"},
         "Kulowy",
         {"0,74", "0,99", "0,74", "0,99"}},
        // The last selected row taken out: the list stays and shows its first name.
        {"none left", {{0, false}, {2, false}, {2, true}}, {"Przepustnica"}, "Przepustnica", przepustnica},
    };
    Form8->Show();
    for (const SelectionRow& r : rows) {
        SCOPED_TRACE(r.what);
        Form4->DBLookupComboBox1->Items().Clear();
        for (const Click& c : r.clicks) {
            Form8->DBGrid1->clickCell(0, c.row, c.ctrl ? ssCtrl : TShiftState{});
        }
        EXPECT_EQ(listed(), r.listed);
        EXPECT_EQ(Form4->DBLookupComboBox1->ItemIndex(), 0);
        EXPECT_EQ(Form4->DBLookupComboBox1->Text(), r.shown);
        EXPECT_EQ(factors(), r.factors);
    }
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(ValveTypeWindow, TheFactorsFollowTheCurrentRowAndTheNameStays) {
    Form8->Show();
    Form8->DBGrid1->clickCell(0, 0);
    Form8->DBGrid1->pressKey(VK_DOWN);
    EXPECT_EQ(factors(), (std::vector<std::string>{"0,74", "0,99", "0,74", "0,99"}));
    EXPECT_EQ(Form4->DBLookupComboBox1->Text(), "Grzybowy");

    // Editing the current row's factor shows in both tabs once it is posted.
    Form8->DBGrid1->clickCell(1, 1);
    Form8->DBGrid1->typeText("0,8");
    Form8->DBNavigator->Button(nbPost)->clickByUser();
    EXPECT_EQ(factors(), (std::vector<std::string>{"0,8", "0,99", "0,8", "0,99"}));
}

// Another listed name changes the name alone, and the water input rules run:
// with no state ticked they take "OBLICZ" away.
TEST_F(ValveTypeWindow, PickingAListedNameKeepsTheFactors) {
    TForm4& f = *Form4;
    Form8->Show();
    Form8->DBGrid1->clickCell(0, 0);
    Form8->DBGrid1->clickCell(0, 1, ssCtrl);
    Form8->Hide();
    f.Show();
    f.BitBtn1->SetEnabled(true);
    f.DBLookupComboBox1->pick(1);
    EXPECT_EQ(f.DBLookupComboBox1->Text(), "Kulowy");
    f.DBLookupComboBox1->pick(0);
    EXPECT_EQ(f.DBLookupComboBox1->Text(), "Grzybowy");
    EXPECT_EQ(factors(), (std::vector<std::string>{"0,74", "0,99", "0,74", "0,99"}));
    EXPECT_FALSE(f.BitBtn1->Enabled());
}

TEST_F(ValveTypeWindow, EitherTypZaworuButtonShowsTheWindowModally) {
    TForm4& f = *Form4;
    f.Show();
    int shown = 0;
    platform.onModal(Form8, [&shown](TForm&) {
        ++shown;
        Form8->DBGrid1->clickCell(0, shown);
        Form8->LMDButton1->clickByUser();
    });
    f.LMDSpeedButton1->clickByUser();
    EXPECT_EQ(listed(), std::vector<std::string>{"Kulowy"});
    EXPECT_FALSE(Form8->Visible());

    f.PageControl1->SetActivePage(f.TabSheet3);
    f.LMDSpeedButton2->clickByUser();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(listed(), std::vector<std::string>{"Przepustnica"});
    EXPECT_EQ(f.Edit68->Text(), "0,62");
}

// A row the table refuses (an FL above 1 here) is not stored: the error box
// gives the engine's reason and every typed value stays to be corrected.
TEST_F(ValveTypeWindow, ARefusedRowKeepsWhatWasTyped) {
    Form8->Show();
    TDBGrid* grid = Form8->DBGrid1;
    Form8->DBNavigator->Button(nbLast)->clickByUser();
    Form8->DBNavigator->Button(nbInsert)->clickByUser();
    const int inserted = grid->Row();  // before the last row until it is posted
    grid->clickCell(0, inserted);
    grid->typeText("Membranowy");
    grid->pressKey(VK_TAB);
    grid->typeText("1,5");
    Form8->DBNavigator->Button(nbPost)->clickByUser();
    ASSERT_EQ(platform.errorTexts().size(), 1u);
    EXPECT_NE(platform.errorTexts()[0].find("CHECK constraint failed"), std::string::npos);
    EXPECT_EQ(Form8->Table1->State(), dsInsert);
    EXPECT_EQ(grid->CellText(0, inserted), "Membranowy");
    EXPECT_EQ(grid->CellText(1, inserted), "1,5");

    grid->clickCell(0, inserted);  // leaves the open editor; the next cell is typed over
    grid->clickCell(1, inserted);
    grid->typeText("0,84");
    Form8->DBNavigator->Button(nbPost)->clickByUser();
    EXPECT_EQ(platform.errorTexts().size(), 1u);
    EXPECT_EQ(Form8->Table1->RecordCount(), 4);
    EXPECT_EQ(grid->CellText(0, 3), "Membranowy");
}

// A click that cannot make its row current (the row's edit is refused on
// posting) leaves the valve-type list as it was.
TEST_F(ValveTypeWindow, AClickOnARowThatCannotBePostedKeepsTheList) {
    Form8->Show();
    TDBGrid* grid = Form8->DBGrid1;
    grid->clickCell(0, 1);
    ASSERT_EQ(listed(), std::vector<std::string>{"Kulowy"});
    grid->clickCell(1, 1);
    grid->clickCell(1, 1);
    grid->typeText("1,5");
    grid->clickCell(0, 1);
    ASSERT_EQ(platform.errorTexts().size(), 1u);
    EXPECT_EQ(listed(), std::vector<std::string>{"Kulowy"});
    EXPECT_EQ(Form4->DBLookupComboBox1->Text(), "Kulowy");

    // The edit taken back, the next click hands its row over.
    grid->typeKey(27);
    grid->typeKey(27);
    grid->clickCell(0, 2);
    EXPECT_EQ(listed(), std::vector<std::string>{"Przepustnica"});
    EXPECT_EQ(platform.errorTexts().size(), 1u);
}

TEST_F(ValveTypeWindow, F1OpensTheHelp) {
    Form8->Show();
    Form8->pressKey(VK_F1);
    EXPECT_EQ(platform.helpRequests().size(), 1u);
}

// A kind other than the empty first item opens "Kontrola parametrów" and
// "Propozycja zaworu i siłownika" of its tab; a kind selected from code
// changes nothing.
TEST_F(ValveTypeWindow, TheValveKindOpensItsTabsButtons) {
    TForm4& f = *Form4;
    f.Show();
    struct TabKind {
        TTabSheet* page;
        TComboBox* kind;
        TButton* proposal;
        TButton* parameterCheck;
    };
    const TabKind tabs[] = {{f.TabSheet1, f.ComboBox2, f.Button1, f.LMDButton3},
                            {f.TabSheet3, f.ComboBox1, f.BitBtn4, f.LMDButton4}};
    for (const TabKind& t : tabs) {
        SCOPED_TRACE(t.kind->Name());
        f.PageControl1->SetActivePage(t.page);
        for (const char* item : {"Trójdrogowy", "", "Przelotowy"}) {
            t.kind->Items().Add(item);
        }
        t.kind->SetEnabled(true);
        for (int pick : {2, 0, 1}) {
            t.kind->pick(pick);
            EXPECT_EQ(t.proposal->Enabled(), pick > 0) << pick;
            EXPECT_EQ(t.parameterCheck->Enabled(), pick > 0) << pick;
        }
        t.kind->SetItemIndex(0);
        EXPECT_TRUE(t.proposal->Enabled() && t.parameterCheck->Enabled());
    }
}

}  // namespace
}  // namespace duvo
