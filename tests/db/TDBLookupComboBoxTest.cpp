// The liquid list: a lookup combo box over the liquids table of another window.
#include <gtest/gtest.h>

#include "db/TableFiles.h"
#include "db/TableWindows.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;

class LiquidList : public test::TableWindows {};

TEST_F(LiquidList, ListsEveryRowInTableOrderWithDuplicatesAndShowsNothingBeforeAChoice) {
    EXPECT_EQ(form4->DB111->Items().toVector(), (Texts{"Woda", "Etanol", "Woda", "Olej"}));
    EXPECT_EQ(form4->DB111->Text(), "");
    EXPECT_EQ(form4->DB111->ItemIndex(), -1);
    EXPECT_TRUE(isNull(form4->DB111->KeyValue()));
}

TEST_F(LiquidList, AChoiceMakesTheFirstRowWithThatValueCurrentAndThenClicks) {
    form6->Table1->Last();
    form4->DB111->pick(2);  // the second "Woda", at 80 °C
    EXPECT_EQ(takeLog(), (Texts{"DB111Click:998,2"})) << "the row moved before the click";
    EXPECT_EQ(form6->Table1->RecNo(), 1);
    EXPECT_EQ(form4->DB111->Text(), "Woda");
    EXPECT_EQ(form4->DB111->KeyValue(), FieldValue(std::string("Woda")));
    EXPECT_EQ(form6->DBGrid1->Row(), 0);

    form4->DB111->pick(1);
    EXPECT_EQ(takeLog(), (Texts{"DB111Click:789,3"}));
    EXPECT_EQ(form4->DB111->Text(), "Etanol");
}

TEST_F(LiquidList, TheKeyboardChoosesTooAndTheTextStaysWhenTheRowMovesElsewhere) {
    form4->DB111->pick(0);
    takeLog();
    form4->DB111->pressKey(VK_DOWN);
    EXPECT_EQ(takeLog(), (Texts{"DB111Click:789,3"}));
    form4->DB111->typeKey(U'o');
    EXPECT_EQ(takeLog(), (Texts{"DB111Click:"})) << "Olej holds no density";
    EXPECT_EQ(form4->DB111->Text(), "Olej");

    form6->DBNavigator->Button(nbFirst)->clickByUser();
    EXPECT_EQ(form4->DB111->Text(), "Olej");
    EXPECT_EQ(form4->DBC1->Text(), "998,2");
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(LiquidList, SelectingFromCodeRunsNothingAndMovesNothing) {
    form4->DB111->SetItemIndex(1);
    form4->DB111->SetKeyValue(std::string("Etanol"));
    EXPECT_EQ(form4->DB111->Text(), "Etanol");
    EXPECT_EQ(form6->Table1->RecNo(), 1);
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(LiquidList, TheListFollowsPostedRowsAndTheChosenNameFollowsItsRow) {
    form4->DB111->pick(1);
    takeLog();
    TTable& liquids = *form6->Table1;
    liquids.Append();
    liquids.FieldByName("Nazwa Cieczy")->setAsString("Glikol");
    EXPECT_EQ(form4->DB111->Items().Count(), 4) << "an unposted row is not listed";
    liquids.Post();
    EXPECT_EQ(form4->DB111->Items().toVector(), (Texts{"Woda", "Etanol", "Woda", "Olej", "Glikol"}));
    EXPECT_EQ(form4->DB111->Text(), "Etanol");
    EXPECT_EQ(form4->DB111->ItemIndex(), 1);

    liquids.Locate("Nazwa Cieczy", std::string("Etanol"));
    liquids.Edit();
    liquids.FieldByName("Nazwa Cieczy")->setAsString("Etanol 96%");
    liquids.Post();
    EXPECT_EQ(form4->DB111->Text(), "") << "no row holds the chosen name any more";
    form6->Table1->Close();
    EXPECT_EQ(form4->DB111->Items().Count(), 0);
    form4->DB111->pick(0);
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(LiquidList, ACoverOverTheTextPartLeavesTheDropDownButtonToThePerson) {
    ASSERT_TRUE(form4->Edit62->Visible());
    form4->DB111->pick(0);
    EXPECT_EQ(takeLog(), (Texts{"DB111Click:998,2"}));
    form4->Edit62->SetWidth(form4->DB111->Width());
    form4->DB111->pick(1);
    EXPECT_TRUE(takeLog().empty()) << "a cover over the whole box keeps the person out";
    EXPECT_EQ(form4->DB111->Text(), "Woda");
}

TEST_F(LiquidList, AChoiceWhoseMoveIsRefusedIsReportedAndChangesNothing) {
    test::makeTableFile(folder.path(), "Ciecze.db", R"(
        CREATE TRIGGER "refuse" BEFORE UPDATE ON "Ciecze" BEGIN SELECT RAISE(ABORT, 'row locked'); END;
    )");
    form4->DB111->pick(0);
    takeLog();
    TTable& liquids = *form6->Table1;
    liquids.Edit();
    liquids.FieldByName("Gestosc")->setAsString("999");

    form4->DB111->pick(1);
    ASSERT_EQ(platform.errorTexts(), (Texts{"Cannot post the record: row locked."}));
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(form4->DB111->Text(), "Woda");
    EXPECT_EQ(liquids.RecNo(), 1);
    EXPECT_EQ(liquids.State(), dsEdit);
    EXPECT_EQ(form4->DBC1->Text(), "999");

    liquids.Cancel();
    form4->DB111->pick(1);
    EXPECT_EQ(takeLog(), (Texts{"DB111Click:789,3"}));
}

}  // namespace
}  // namespace duvo
