// The table windows' record navigator.
#include <gtest/gtest.h>

#include "db/TableFiles.h"
#include "db/TableWindows.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;

class LiquidsNavigator : public test::TableWindows {
protected:
    void SetUp() override {
        TableWindows::SetUp();
        nav = form6->DBNavigator;
        table = form6->Table1;
    }

    // "1" for each button a person can use now, in button order.
    std::string enabledButtons() const {
        std::string out;
        for (int i = 0; i < kNavigatorButtons; ++i) {
            out += nav->Button(static_cast<TNavigateBtn>(i))->Enabled() ? "1" : "0";
        }
        return out;
    }

    void click(TNavigateBtn which) { nav->Button(which)->clickByUser(); }

    TDBNavigator* nav = nullptr;
    TTable* table = nullptr;
};

TEST_F(LiquidsNavigator, TenButtonsSideBySideWithTheirOwnHints) {
    EXPECT_EQ(nav->Button(nbFirst)->Hint(), "First record");
    EXPECT_EQ(nav->Button(nbRefresh)->Hint(), "Refresh data");
    const Texts polish = {"Pierwszy rekord", "Wcześniejszy rekord", "Następny rekord", "Ostatni rekord",
                          "Dodaj rekord",    "Skasuj rekord",       "Edytuj rekord",   "Post edit",
                          "Cofnij",          "Odśwież dane"};
    for (const std::string& hint : polish) {
        nav->Hints().Add(hint);
    }
    Texts hints;
    int left = 0;
    for (int i = 0; i < kNavigatorButtons; ++i) {
        TSpeedButton* button = nav->Button(static_cast<TNavigateBtn>(i));
        hints.push_back(button->Hint());
        EXPECT_EQ(button->Left(), left);
        EXPECT_EQ(button->Parent(), nav);
        left += button->Width();
    }
    EXPECT_EQ(hints, polish);
    EXPECT_EQ(left, nav->Width());
    nav->Button(nbDelete)->hover();
    EXPECT_EQ(app.Hint(), "Skasuj rekord");
    EXPECT_EQ(form6->FindComponent("nbFirst"), nullptr) << "the buttons belong to the navigator";
}

TEST_F(LiquidsNavigator, EachButtonIsEnabledWhileItsActionMakesSense) {
    // first prior next last insert delete edit post cancel refresh
    struct Step {
        const char* what;
        std::function<void()> run;
        const char* enabled;
    };
    const Step steps[] = {
        {"opened on the first row", [] {}, "0011111001"},
        {"next", [&] { click(nbNext); }, "1111111001"},
        {"last", [&] { click(nbLast); }, "1100111001"},
        {"edit", [&] { click(nbEdit); }, "1100110111"},
        {"cancel", [&] { click(nbCancel); }, "1100111001"},
        {"insert", [&] { click(nbInsert); }, "1111110111"},
        {"closed", [&] { table->Close(); }, "0000000000"},
        {"opened again", [&] { table->Open(); }, "0011111001"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.run();
        EXPECT_EQ(enabledButtons(), s.enabled);
    }
}

TEST_F(LiquidsNavigator, TheButtonsMoveEditAndStoreTheSharedRow) {
    click(nbLast);
    EXPECT_EQ(table->RecNo(), 4);
    click(nbPrior);
    EXPECT_EQ(form4->DBC1->Text(), "971,8");
    click(nbFirst);
    EXPECT_EQ(form6->DBGrid1->Row(), 0);

    click(nbEdit);
    table->FieldByName("Gestosc")->setAsString("998");
    click(nbPost);
    EXPECT_EQ(storedColumn("Ciecze.db", "Gestosc")[0], "998");

    click(nbInsert);
    EXPECT_EQ(form6->DBGrid1->Row(), 0) << "the new row shows before the current one";
    table->FieldByName("Nazwa Cieczy")->setAsString("Glikol");
    click(nbCancel);
    EXPECT_EQ(table->RecordCount(), 4);

    test::makeTableFile(folder.path(), "Ciecze.db",
                        R"(INSERT INTO "Ciecze" ("Nazwa Cieczy") VALUES ('Aceton');)");
    click(nbRefresh);
    EXPECT_EQ(form4->DB111->Items().toVector(), (Texts{"Woda", "Etanol", "Woda", "Olej", "Aceton"}));
    EXPECT_TRUE(platform.errors().empty());
}

TEST_F(LiquidsNavigator, DeleteAsksFirstAndADisabledButtonDoesNothing) {
    click(nbNext);
    platform.queueAnswer(MsgResult::Cancel);
    click(nbDelete);
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.messages()[0].text, "Delete record?");
    EXPECT_EQ(platform.messages()[0].icon, MsgIcon::Question);
    EXPECT_EQ(table->RecordCount(), 4);
    platform.queueAnswer(MsgResult::Ok);
    click(nbDelete);
    EXPECT_EQ(storedColumn("Ciecze.db", "Nazwa Cieczy"), (Texts{"Woda", "Woda", "Olej"}));
    EXPECT_EQ(form4->DBC1->Text(), "971,8");

    click(nbPost);
    EXPECT_EQ(table->State(), dsBrowse);
    nav->SetConfirmDelete(false);
    nav->BtnClick(nbDelete);
    EXPECT_EQ(table->RecordCount(), 2);
    EXPECT_EQ(platform.messages().size(), 2u);
}

TEST_F(LiquidsNavigator, ARefusedPostIsReportedAndTheEditStays) {
    test::makeTableFile(folder.path(), "Ciecze.db", R"(
        CREATE TRIGGER "refuse" BEFORE UPDATE ON "Ciecze" BEGIN SELECT RAISE(ABORT, 'row locked'); END;
    )");
    click(nbEdit);
    table->FieldByName("Gestosc")->setAsString("999");
    click(nbPost);
    EXPECT_EQ(platform.errorTexts(), (Texts{"Cannot post the record: row locked."}));
    EXPECT_EQ(table->State(), dsEdit);
    EXPECT_EQ(form6->DBGrid1->CellText(2, 0), "999");
    EXPECT_EQ(enabledButtons(), "0011110111");
    click(nbCancel);
    EXPECT_EQ(form4->DBC1->Text(), "998,2");
}

// The refresh posts the typed edit first; over another program's change the
// post is refused, and the typed text stays until the edit is dropped.
TEST_F(LiquidsNavigator, ARefreshOverAnotherProgramsChangeKeepsTheTypedTextUntilCancelled) {
    TDBGrid* grid = form6->DBGrid1;
    grid->clickCell(2, 0);
    grid->typeText("999");
    test::makeTableFile(folder.path(), "Ciecze.db",
                        R"(UPDATE "Ciecze" SET "Nazwa Cieczy" = 'Woda destyl.' WHERE rowid = 1;)");
    click(nbRefresh);
    EXPECT_EQ(platform.errorTexts(),
              (Texts{"Tabela została zmieniona przez inny program. Cofnij niezapisane zmiany, odśwież dane i "
                     "spróbuj ponownie."}));
    EXPECT_EQ(table->State(), dsEdit);
    EXPECT_EQ(grid->CellText(0, 0), "Woda");
    EXPECT_EQ(grid->CellText(2, 0), "999");
    EXPECT_EQ(storedColumn("Ciecze.db", "Gestosc")[0], "998,2");

    click(nbCancel);
    click(nbRefresh);
    EXPECT_EQ(grid->CellText(0, 0), "Woda destyl.");
    EXPECT_EQ(grid->CellText(2, 0), "998,2");
    EXPECT_EQ(form4->DB111->Items().toVector(), (Texts{"Woda destyl.", "Etanol", "Woda", "Olej"}));
    EXPECT_EQ(platform.errorTexts().size(), 1u);
}

}  // namespace
}  // namespace duvo
