// Both tables edited as a person edits them, in the started program: the
// liquids window from "Tablice" > "Ciecze", the valve-type window from
// "Tablice" > "Współczynniki typu zaworu". What is posted is in the table
// file; what a table refuses stays typed, and the window says why.
#include <gtest/gtest.h>

#include "common/InstallFolder.h"
#include "db/DefaultTables.h"
#include "db/TableFiles.h"
#include "reference_tables/Vorlan6u.h"
#include "reference_tables/Vorlan8u.h"
#include "shell/Czolowka.h"
#include "sizing_form/Dobor_zaworu.h"
#include "support/StartedProgram.h"
#include "ui/Keys.h"

namespace duvo {
namespace {

class TableEditing : public test::StartedProgram {
protected:
    void SetUp() override { startAsAdmin(); }

    std::vector<std::string> stored(const char* file, const char* field) const {
        return test::storedColumn(tablesFolder(install), file, field);
    }

    static void typeCells(TDBGrid* grid, std::initializer_list<const char*> texts) {
        bool first = true;
        for (const char* text : texts) {
            if (!first) {
                grid->pressKey(VK_TAB);
            }
            first = false;
            grid->typeText(text);
        }
    }
};

TEST_F(TableEditing, ALiquidIsAddedEditedAndDeletedThroughTheGrid) {
    const std::vector<std::string> names = stored(kLiquidsTable, "Nazwa Cieczy");
    const int rows = static_cast<int>(names.size());
    platform.onModal(Form6, [&](TForm&) {
        TDBGrid* grid = Form6->DBGrid1;
        EXPECT_EQ(grid->Columns()[2]->TitleCaption(), "Gęstość");
        EXPECT_EQ(grid->Columns()[5]->TitleCaption(), "Ciśnienie krytyczne");
        EXPECT_EQ(Form6->DBNavigator->Button(nbPrior)->Hint(), "Wcześniejszy rekord");
        EXPECT_EQ(Form6->DBNavigator->Button(nbCancel)->Hint(), "Cofnij");

        // Added: the navigator's insert, the cells typed, the navigator's post.
        grid->clickCell(0, rows - 1);
        Form6->DBNavigator->Button(nbLast)->clickByUser();
        Form6->DBNavigator->Button(nbInsert)->clickByUser();
        typeCells(grid, {"Glicerol", "20", "1261", "1120", "0,0001", "4500"});
        Form6->DBNavigator->Button(nbPost)->clickByUser();
        std::vector<std::string> added = stored(kLiquidsTable, "Nazwa Cieczy");
        ASSERT_EQ(static_cast<int>(added.size()), rows + 1);
        EXPECT_EQ(added.back(), "Glicerol");
        EXPECT_EQ(stored(kLiquidsTable, "Lepkosc").back(), "1120");
        EXPECT_EQ(stored(kLiquidsTable, "Cos").back(), "0,0001");

        // Edited: a cell retyped and left with Enter, posted by moving away.
        grid->clickCell(3, rows);
        grid->typeText("1180");
        grid->typeKey(kCharEnter);
        grid->pressKey(VK_UP);
        EXPECT_EQ(stored(kLiquidsTable, "Lepkosc").back(), "1180");

        // Deleted, after the engine's question; "Cancel" keeps the row.
        grid->clickCell(0, rows);
        platform.queueAnswer(MsgResult::Cancel);
        grid->pressKey(VK_DELETE, ssCtrl);
        EXPECT_EQ(stored(kLiquidsTable, "Nazwa Cieczy").back(), "Glicerol");
        Form6->DBNavigator->Button(nbDelete)->clickByUser();
        Form6->closeByUser();
    });
    Form1->Ciecze1->clickByUser();
    EXPECT_EQ(stored(kLiquidsTable, "Nazwa Cieczy"), names);
    EXPECT_EQ(platform.messageTexts(), (std::vector<std::string>{"Delete record?", "Delete record?"}));
    EXPECT_TRUE(platform.errorTexts().empty());
}

// A number cell takes no text: the error box says so, the text stays in the
// cell's editor, and Escape gives the row back as it was.
TEST_F(TableEditing, ATextANumberFieldRefusesStaysTyped) {
    platform.onModal(Form6, [&](TForm&) {
        TDBGrid* grid = Form6->DBGrid1;
        grid->clickCell(2, 0);
        grid->typeText("ciężka");
        grid->typeKey(kCharEnter);
        EXPECT_EQ(platform.errorTexts(),
                  std::vector<std::string>{"'ciężka' is not a valid floating point value."});
        EXPECT_TRUE(grid->EditorMode());
        EXPECT_EQ(grid->CellText(2, 0), "ciężka");
        grid->typeKey(27);
        grid->typeKey(27);
        EXPECT_EQ(grid->CellText(2, 0), "998,2");
        Form6->closeByUser();
    });
    Form1->Ciecze1->clickByUser();
    EXPECT_EQ(stored(kLiquidsTable, "Gestosc").front(), "998,2");
}

// The valve-type window opens modeless from the menu; a row it gets is
// stored, its refresh reads the file again, and its factors reach the sizing
// window through the grid click.
TEST_F(TableEditing, AValveTypeIsAddedAndChosen) {
    Form1->Wsp1->clickByUser();
    ASSERT_TRUE(Form8->Visible());
    EXPECT_FALSE(Form8->modal());
    TDBGrid* grid = Form8->DBGrid1;
    const int rows = grid->RowCount();
    Form8->DBNavigator->Button(nbLast)->clickByUser();
    Form8->DBNavigator->Button(nbInsert)->clickByUser();
    grid->clickCell(0, grid->Row());
    typeCells(grid, {"Membranowy", "0,84", "0,42"});
    Form8->DBNavigator->Button(nbPost)->clickByUser();
    std::vector<std::string> names = stored(kValveTypesTable, "Typ zaworu");
    ASSERT_EQ(static_cast<int>(names.size()), rows + 1);
    EXPECT_EQ(names.back(), "Membranowy");

    grid->clickCell(0, rows);
    EXPECT_EQ(Form4->DBLookupComboBox1->Text(), "Membranowy");
    EXPECT_EQ(Form4->Edit28->Text(), "0,84");
    EXPECT_EQ(Form4->Edit69->Text(), "0,42");

    Form8->DBNavigator->Button(nbRefresh)->clickByUser();
    EXPECT_EQ(grid->CellText(0, rows), "Membranowy");

    // Still open, the window comes back modal at the sizing window's "Typ zaworu".
    platform.onModal(Form8, [](TForm&) {
        Form8->DBGrid1->clickCell(0, 1);
        Form8->LMDButton1->clickByUser();
    });
    Form1->Zaworregulacyjny1->clickByUser();
    Form4->LMDSpeedButton1->clickByUser();
    EXPECT_EQ(platform.modalShown().size(), 1u);
    EXPECT_FALSE(Form8->Visible());
    EXPECT_EQ(Form4->DBLookupComboBox1->ItemIndex(), 0);
    EXPECT_NE(Form4->DBLookupComboBox1->Text(), "Membranowy");
    EXPECT_TRUE(platform.errorTexts().empty());
}

}  // namespace
}  // namespace duvo
