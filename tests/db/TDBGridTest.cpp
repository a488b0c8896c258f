// The table windows' grid, driven as a person drives it.
#include <gtest/gtest.h>

#include "db/TableFiles.h"
#include "db/TableWindows.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;

class ValveTypeGrid : public test::TableWindows {
protected:
    void SetUp() override {
        TableWindows::SetUp();
        grid = form8->DBGrid1;
        table = form8->Table1;
        // The valve-type window's cell click: every selected row in turn becomes
        // current and gives its name; the factor boxes follow the last one.
        grid->OnCellClick = [this](TColumn*) {
            picked.clear();
            for (int i = 0; i < grid->SelectedRows().Count(); ++i) {
                table->GotoBookmark(grid->SelectedRows()[i]);
                picked.push_back(table->Fields[0]->AsString());
            }
        };
    }

    Texts selectedNames() const {
        Texts names;
        for (int row = 0; row < grid->RowCount(); ++row) {
            if (grid->RowSelected(row)) {
                names.push_back(grid->CellText(0, row));
            }
        }
        return names;
    }

    TDBGrid* grid = nullptr;
    TTable* table = nullptr;
    Texts picked;
};

TEST_F(ValveTypeGrid, ShowsTheStoredRowsInTableOrderWithAColumnForEveryField) {
    ASSERT_EQ(grid->Columns().Count(), 3);
    EXPECT_TRUE(grid->Columns().Default());
    EXPECT_EQ(grid->Columns()[1]->TitleCaption(), "Wsp. Fl");
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(column(*grid, 0), (Texts{"Grzybowy", "Kulowy", "Przepustnica"}));
    EXPECT_EQ(column(*grid, 2), (Texts{"0,46", "0,99", "0,57"}));
    EXPECT_EQ(grid->CellText(3, 0), "");
}

TEST(LiquidsGridColumns, ColumnsSetFromCodeReplaceTheFieldColumnsAndShowEmptyForNull) {
    test::TempFolder folder;
    test::makeLiquids(folder.path());
    HeadlessPlatform platform;
    TApplication app(platform);
    auto* form6 = new test::TTableWindow(&app, "Form6", folder.path(), "Ciecze.db");
    TDBGrid& grid = *form6->DBGrid1;
    const struct {
        const char* field;
        const char* title;
        int width;
    } columns[] = {{"Nazwa Cieczy", "Nazwa Cieczy", 125},
                   {"Gestosc", "Gęstość", 80},
                   {"Cos1", "Ciśnienie krytyczne", 120}};
    for (const auto& c : columns) {
        TColumn* column = grid.Columns().Add();
        column->SetFieldName(c.field);
        column->SetTitleCaption(c.title);
        column->SetTitleColor(clBtnShadow);
        column->SetWidth(c.width);
    }
    EXPECT_FALSE(grid.Columns().Default());
    ASSERT_EQ(grid.Columns().Count(), 3);
    EXPECT_EQ(grid.Columns()[1]->TitleCaption(), "Gęstość");
    EXPECT_EQ(grid.Columns()[2]->Width(), 120);
    EXPECT_EQ(grid.Columns()[1]->Field(), form6->Table1->FieldByName("Gestosc"));
    Texts density;
    for (int row = 0; row < grid.RowCount(); ++row) {
        density.push_back(grid.CellText(1, row));
    }
    EXPECT_EQ(density, (Texts{"998,2", "789,3", "971,8", ""}));
    form6->Table1->Close();
    form6->Table1->Open();
    EXPECT_EQ(grid.Columns().Count(), 3) << "columns set from code stay";
    delete form6;
}

TEST_F(ValveTypeGrid, APlainClickSelectsTheRowAloneAndCtrlClickAddsOrTakesOut) {
    struct Step {
        int row;
        TShiftState shift;
        Texts selected;
        Texts picked;
        const char* factor;
    };
    const Step steps[] = {
        {2, ssNone, {"Przepustnica"}, {"Przepustnica"}, "0,62"},
        {0, ssCtrl, {"Grzybowy", "Przepustnica"}, {"Grzybowy", "Przepustnica"}, "0,62"},
        {1, ssCtrl, {"Grzybowy", "Kulowy", "Przepustnica"}, {"Grzybowy", "Kulowy", "Przepustnica"}, "0,62"},
        {2, ssCtrl, {"Grzybowy", "Kulowy"}, {"Grzybowy", "Kulowy"}, "0,74"},
        {0, ssCtrl, {"Kulowy"}, {"Kulowy"}, "0,74"},
        {1, ssCtrl, {}, {}, "0,74"},
        {0, ssNone, {"Grzybowy"}, {"Grzybowy"}, "0,9"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "click on row " << s.row << (s.shift.Ctrl ? " with Ctrl" : ""));
        grid->clickCell(0, s.row, s.shift);
        EXPECT_EQ(selectedNames(), s.selected);
        EXPECT_EQ(picked, s.picked);
        EXPECT_EQ(form4->Edit28->Text(), s.factor);
        EXPECT_EQ(form4->Edit68->Text(), s.factor);
    }
    ASSERT_EQ(grid->SelectedRows().Count(), 1);
    EXPECT_EQ(grid->SelectedRows()[0], table->GetBookmark());
    EXPECT_TRUE(grid->Focused());
    EXPECT_TRUE(platform.errors().empty());
}

TEST_F(ValveTypeGrid, KeysMoveTheRowWithoutACellClickAndShiftExtendsTheSelection) {
    grid->clickCell(0, 0);
    picked.clear();
    grid->pressKey(VK_DOWN);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(form4->Edit28->Text(), "0,74");
    EXPECT_TRUE(selectedNames().empty()) << "a plain move clears the selection";
    EXPECT_TRUE(picked.empty());
    grid->pressKey(VK_DOWN, ssShift);
    EXPECT_EQ(selectedNames(), (Texts{"Kulowy", "Przepustnica"}));
    grid->pressKey(VK_HOME, ssCtrl);
    EXPECT_EQ(grid->Row(), 0);
    grid->pressKey(VK_END, ssCtrl);
    EXPECT_EQ(grid->Row(), 2);
    grid->pressKey(VK_PRIOR);
    EXPECT_EQ(grid->Row(), 0);
    grid->pressKey(VK_RIGHT);
    grid->pressKey(VK_RIGHT);
    grid->pressKey(VK_RIGHT);
    EXPECT_EQ(grid->SelectedIndex(), 2);
    EXPECT_EQ(grid->SelectedField(), table->FieldByName("Wsp. Fd"));
}

TEST_F(ValveTypeGrid, ANewRowShowsAtItsPlaceAndAnUntouchedOneIsDropped) {
    grid->clickCell(0, 2);
    grid->pressKey(VK_DOWN);
    EXPECT_EQ(table->State(), dsInsert);
    EXPECT_EQ(column(*grid, 0), (Texts{"Grzybowy", "Kulowy", "Przepustnica", ""}));
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(form4->Edit28->Text(), "") << "the factor boxes show the new row";
    grid->pressKey(VK_DOWN);
    EXPECT_EQ(grid->RowCount(), 4) << "no second new row after an untouched one";
    grid->pressKey(VK_UP);
    EXPECT_EQ(table->State(), dsBrowse);
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Row(), 2);

    grid->clickCell(0, 1);
    grid->pressKey(VK_INSERT);
    EXPECT_EQ(column(*grid, 0), (Texts{"Grzybowy", "", "Kulowy", "Przepustnica"}));
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_FALSE(grid->RowSelected(1));
    EXPECT_TRUE(grid->RowSelected(2)) << "the selected row keeps its selection below the new row";
    form8->Zamknij->focusByUser();
    EXPECT_EQ(table->State(), dsBrowse) << "leaving the grid drops the untouched new row";
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(table->RecNo(), 2);
}

TEST_F(ValveTypeGrid, TypedTextGoesIntoTheFieldOnEnterAndIntoTheFileWhenTheRowIsLeft) {
    grid->clickCell(1, 1);
    grid->typeText("0,123456789");
    EXPECT_TRUE(grid->EditorMode());
    EXPECT_EQ(grid->CellText(1, 1), "0,123456789");
    EXPECT_EQ(table->State(), dsEdit);
    EXPECT_EQ(form4->Edit28->Text(), "0,74") << "not in the field before the cell is left";
    grid->pressKey(VK_RETURN);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(form4->Edit28->Text(), "0,123456789");
    EXPECT_EQ(table->State(), dsEdit);
    grid->pressKey(VK_DOWN);
    EXPECT_EQ(table->State(), dsBrowse);
    EXPECT_EQ(storedColumn("Typ zaworu.DB", "Wsp. Fl"), (Texts{"0,9", "0,123456789", "0,62"}));

    grid->clickCell(0, 2);
    grid->typeText(std::string(40, 'x'));
    grid->pressKey(VK_TAB);
    EXPECT_EQ(grid->SelectedIndex(), 1);
    EXPECT_EQ(table->FieldByName("Typ zaworu")->AsString(), std::string(35, 'x'))
        << "the editor takes no more characters than the field holds";
    EXPECT_TRUE(platform.errors().empty());
}

TEST_F(ValveTypeGrid, ANonNumberIsReportedAndStaysInTheEditorWithNothingElseLost) {
    grid->clickCell(1, 0);
    grid->typeText("0,8");
    grid->pressKey(VK_TAB);
    grid->typeText("abc");
    grid->pressKey(VK_DOWN);
    EXPECT_EQ(platform.errorTexts(), (Texts{"'abc' is not a valid floating point value."}));
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_TRUE(grid->EditorMode());
    EXPECT_EQ(grid->CellText(2, 0), "abc");
    EXPECT_EQ(table->State(), dsEdit);
    EXPECT_EQ(table->FieldByName("Wsp. Fl")->AsString(), "0,8");

    form8->Zamknij->focusByUser();
    EXPECT_EQ(platform.errorTexts().size(), 2u) << "leaving the grid tries again";
    EXPECT_EQ(grid->CellText(2, 0), "abc");

    grid->focusByUser();
    for (int i = 0; i < 3; ++i) {
        grid->pressKey(VK_BACK);
    }
    grid->typeText("0,5");
    grid->pressKey(VK_DOWN);
    EXPECT_EQ(platform.errorTexts().size(), 2u);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(storedColumn("Typ zaworu.DB", "Wsp. Fl")[0], "0,8");
    EXPECT_EQ(storedColumn("Typ zaworu.DB", "Wsp. Fd")[0], "0,5");
}

TEST_F(ValveTypeGrid, ARefusedPostIsReportedAndTheNewRowStaysToBeCompleted) {
    grid->pressKey(VK_END, ssCtrl);
    grid->pressKey(VK_DOWN);
    grid->pressKey(VK_RIGHT);
    grid->typeText("0,5");
    grid->pressKey(VK_DOWN);
    ASSERT_EQ(platform.errorTexts().size(), 1u);
    EXPECT_EQ(platform.errorTexts()[0],
              "Cannot post the record: NOT NULL constraint failed: Typ zaworu.Typ zaworu.");
    EXPECT_EQ(table->State(), dsInsert);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->CellText(1, 3), "0,5");

    grid->clickCell(0, 3);
    grid->typeText("Kątowy");
    grid->pressKey(VK_DOWN);
    EXPECT_EQ(table->State(), dsInsert) << "Down after the stored row opens the next new one";
    EXPECT_EQ(grid->RowCount(), 5);
    grid->pressKey(VK_UP);
    EXPECT_EQ(column(*grid, 0), (Texts{"Grzybowy", "Kulowy", "Przepustnica", "Kątowy"}));
    EXPECT_EQ(storedColumn("Typ zaworu.DB", "Typ zaworu"),
              (Texts{"Grzybowy", "Kulowy", "Przepustnica", "Kątowy"}));
    EXPECT_EQ(storedColumn("Typ zaworu.DB", "Wsp. Fl"), (Texts{"0,9", "0,74", "0,62", "0,5"}));
    EXPECT_EQ(platform.errorTexts().size(), 1u);
}

TEST_F(ValveTypeGrid, CtrlDeleteAsksAndDeletesTheCurrentRowOnlyAfterOk) {
    grid->clickCell(0, 0);
    grid->clickCell(0, 1, ssCtrl);
    platform.queueAnswer(MsgResult::Cancel);
    grid->pressKey(VK_DELETE, ssCtrl);
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.messages()[0].text, "Delete record?");
    EXPECT_EQ(platform.messages()[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(grid->RowCount(), 3);

    grid->pressKey(VK_DELETE);
    EXPECT_EQ(platform.messages().size(), 1u) << "Delete alone deletes nothing";
    platform.queueAnswer(MsgResult::Ok);
    grid->pressKey(VK_DELETE, ssCtrl);
    EXPECT_EQ(column(*grid, 0), (Texts{"Grzybowy", "Przepustnica"}));
    EXPECT_EQ(storedColumn("Typ zaworu.DB", "Typ zaworu"), (Texts{"Grzybowy", "Przepustnica"}));
    EXPECT_EQ(form4->Edit28->Text(), "0,62") << "the next row is current";
    EXPECT_EQ(selectedNames(), (Texts{"Grzybowy"})) << "the deleted row leaves the selection";
    ASSERT_EQ(grid->SelectedRows().Count(), 1);
    EXPECT_TRUE(platform.errors().empty());
}

// Ctrl+Delete deletes the current row alone, whatever else is selected; when
// another program deleted it, the refusal leaves the other selected rows in
// the file and the grid shows the file as it now is.
TEST_F(ValveTypeGrid, ADeleteOfARowAnotherProgramDeletedIsRefusedAndTheGridShowsTheFile) {
    grid->clickCell(0, 0);
    grid->clickCell(0, 1, ssCtrl);
    test::makeTableFile(folder.path(), "Typ zaworu.DB", R"(DELETE FROM "Typ zaworu" WHERE rowid = 2;)");
    platform.queueAnswer(MsgResult::Ok);
    grid->pressKey(VK_DELETE, ssCtrl);
    EXPECT_EQ(platform.errorTexts(),
              (Texts{"Tabela została zmieniona przez inny program. Cofnij niezapisane zmiany, odśwież dane i "
                     "spróbuj ponownie."}));
    EXPECT_EQ(column(*grid, 0), (Texts{"Grzybowy", "Przepustnica"}));
    EXPECT_EQ(storedColumn("Typ zaworu.DB", "Typ zaworu"), (Texts{"Grzybowy", "Przepustnica"}));
    EXPECT_EQ(selectedNames(), (Texts{"Grzybowy"}));
    EXPECT_EQ(grid->SelectedRows().Count(), 1);
    EXPECT_EQ(form4->Edit28->Text(), "0,62") << "the next row is current";
}

TEST_F(ValveTypeGrid, EscapeFirstDropsTheTypedTextThenTheRowsEdit) {
    grid->clickCell(1, 0);
    grid->typeText("0,7");
    grid->pressKey(VK_TAB);
    grid->typeText("0,3");
    grid->pressKey(VK_ESCAPE);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(grid->CellText(2, 0), "0,46");
    EXPECT_EQ(table->State(), dsEdit);
    EXPECT_EQ(grid->CellText(1, 0), "0,7");
    grid->pressKey(VK_ESCAPE);
    EXPECT_EQ(table->State(), dsBrowse);
    EXPECT_EQ(grid->CellText(1, 0), "0,9");
    EXPECT_EQ(form4->Edit28->Text(), "0,9");
}

TEST_F(ValveTypeGrid, TheNavigatorPostsAndMovesWithWhatTheEditorHolds) {
    grid->clickCell(1, 0);
    grid->typeText("0,77");
    form8->DBNavigator->Button(nbPost)->clickByUser();
    EXPECT_EQ(table->State(), dsBrowse);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(storedColumn("Typ zaworu.DB", "Wsp. Fl")[0], "0,77");

    grid->clickCell(1, 0);
    grid->typeText("0,66");
    form8->DBNavigator->Button(nbNext)->clickByUser();
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(storedColumn("Typ zaworu.DB", "Wsp. Fl")[0], "0,66");

    grid->clickCell(1, 1);
    grid->typeText("0,55");
    form8->DBNavigator->Button(nbCancel)->clickByUser();
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(grid->CellText(1, 1), "0,74");
    EXPECT_TRUE(platform.errors().empty());
}

TEST_F(ValveTypeGrid, TypingIntoAnEmptyTableAddsItsFirstRow) {
    for (int i = 0; i < 3; ++i) {
        table->Delete();
    }
    ASSERT_EQ(grid->RowCount(), 0);
    EXPECT_EQ(grid->Row(), -1);
    grid->focusByUser();
    grid->typeText("Kulowy");
    EXPECT_EQ(table->State(), dsInsert);
    EXPECT_EQ(column(*grid, 0), (Texts{"Kulowy"}));
    grid->pressKey(VK_RETURN);
    form8->DBNavigator->Button(nbPost)->clickByUser();
    EXPECT_EQ(storedColumn("Typ zaworu.DB", "Typ zaworu"), (Texts{"Kulowy"}));
}

}  // namespace
}  // namespace duvo
