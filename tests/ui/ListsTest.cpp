// Items, sorting, selection and lookup of lists and combo boxes.
#include <gtest/gtest.h>

#include "support/HeadlessApp.h"
#include "ui/ComboBox.h"
#include "ui/Errors.h"
#include "ui/ListBox.h"
#include "ui/Strings.h"

namespace duvo {
namespace {

using test::HeadlessApp;

struct SortCase {
    std::vector<std::string> added;
    std::vector<std::string> expected;
};

class SortedAdd : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortedAdd, PutsEachItemAtItsPolishTextPlace) {
    TStrings list;
    list.SetSorted(true);
    for (const std::string& s : GetParam().added) {
        list.Add(s);
    }
    EXPECT_EQ(list.toVector(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Collation, SortedAdd,
    ::testing::Values(
        SortCase{{"2,5", "10", "100", "16"}, {"10", "100", "16", "2,5"}},
        SortCase{{"b", "", "a"}, {"", "a", "b"}},
        SortCase{{"zawór", "Ćma", "cel", "ćwierć", "Dom", "ala", "ąb", "b"},
                 {"ala", "ąb", "b", "cel", "Ćma", "ćwierć", "Dom", "zawór"}},
        SortCase{{"łza", "lis", "Lato", "mama", "Łódź"}, {"Lato", "lis", "Łódź", "łza", "mama"}},
        SortCase{{"żaba", "źdźbło", "zero", "Zupa"}, {"zero", "Zupa", "źdźbło", "żaba"}},
        SortCase{{"Kulowy", "grzybkowy", "Przepustnica"}, {"grzybkowy", "Kulowy", "Przepustnica"}}));

TEST(Strings, InsertKeepsItsPositionEvenInASortedList) {
    TStrings list;
    list.SetSorted(true);
    list.Add("b");
    list.Add("a");
    list.Insert(0, "z");
    list.Insert(3, "0");
    EXPECT_EQ(list.toVector(), (std::vector<std::string>{"z", "a", "b", "0"}));
}

TEST(Strings, IndexOfIgnoresLetterCaseOnlyAndGivesMinusOneWhenAbsent) {
    TStrings list{"Stałoprocentowa", "Liniowa", "kPa", "ŁÓDŹ"};
    struct Case {
        const char* text;
        int index;
    };
    for (Case c : {Case{"liniowa", 1}, Case{"KPA", 2}, Case{"łódź", 3}, Case{"STAŁOPROCENTOWA", 0},
                   Case{"Stalоprocentowa", -1}, Case{"Liniowa ", -1}, Case{"", -1}, Case{"lodz", -1}}) {
        EXPECT_EQ(list.IndexOf(c.text), c.index) << c.text;
    }
}

TEST(Strings, TheExactLookupsCountLetterCaseAndFindTheFirstOrTheLastFromAPlace) {
    TStrings list{"", "16", "Kulowy", "16", "kulowy", ""};
    struct Case {
        const char* text;
        int from;
        int first;
        int last;
    };
    for (Case c : {Case{"16", 0, 1, 3}, Case{"Kulowy", 0, 2, 2}, Case{"KULOWY", 0, -1, -1}, Case{"", 0, 0, 5},
                   Case{"", 1, 0, 5}, Case{"16", 4, 1, -1}, Case{"6", 0, -1, -1}}) {
        EXPECT_EQ(indexOfExact(list, c.text), c.first) << c.text;
        EXPECT_EQ(lastIndexOfExact(list, c.text, c.from), c.last) << c.text << " from " << c.from;
    }
    EXPECT_EQ(lastIndexOfExact(TStrings{"a"}, "a", 1), -1);
}

TEST(Strings, PositionsOutsideTheListAreErrors) {
    TStrings list{"a"};
    EXPECT_THROW(list.Delete(1), EListError);
    EXPECT_THROW(list.Insert(2, "x"), EListError);
    EXPECT_THROW((void)list[-1], EListError);
    try {
        (void)list[5];
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (5)");
    }
}

TEST(Strings, TextJoinsAndSplitsLines) {
    TStrings list;
    list.SetText("jeden\r\ndwa\nt\rzy");
    EXPECT_EQ(list.toVector(), (std::vector<std::string>{"jeden", "dwa", "t", "zy"}));
    EXPECT_EQ(list.Text(), "jeden\r\ndwa\r\nt\r\nzy\r\n");
}

class ListControls : public HeadlessApp {
protected:
    TForm* form = new TForm(&app, "Form5");
    TComboBox* combo = new TComboBox(form, form, "ComboBox6");
    TListBox* list = new TListBox(form, form, "ListBox5");
    std::vector<std::string> events;

    void SetUp() override {
        combo->SetStyle(TComboBoxStyle::csDropDownList);
        combo->SetTop(100);
        combo->OnClick = [this](TObject*) { events.push_back("combo click " + combo->Text()); };
        combo->OnChange = [this](TObject*) { events.push_back("combo change " + combo->Text()); };
        list->OnClick = [this](TObject*) {
            events.push_back("list click " + std::to_string(list->ItemIndex()));
        };
        for (const char* s : {"", "Grzybkowy", "Kulowy"}) {
            combo->Items().Add(s);
            list->Items().Add(s);
        }
        form->Show();
    }
};

TEST_F(ListControls, ItemIndexFromCodeRunsNothingAndOutOfRangeMeansNoSelection) {
    struct Case {
        int set;
        int index;
        const char* text;
    };
    for (Case c : {Case{1, 1, "Grzybkowy"}, Case{5, -1, ""}, Case{2, 2, "Kulowy"}, Case{-3, -1, ""}}) {
        combo->SetItemIndex(c.set);
        list->SetItemIndex(c.set);
        EXPECT_EQ(combo->ItemIndex(), c.index);
        EXPECT_EQ(combo->Text(), c.text);
        EXPECT_EQ(list->ItemIndex(), c.index);
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(ListControls, APersonsPickRunsClickThenChange) {
    combo->pick(2);
    list->pick(1);
    EXPECT_EQ(events,
              (std::vector<std::string>{"combo click Kulowy", "combo change Kulowy", "list click 1"}));
}

TEST_F(ListControls, ReadingPastTheEndIsEmptyInAComboButAnErrorInAList) {
    EXPECT_EQ(combo->Items()[7], "");
    EXPECT_THROW((void)list->Items()[7], EListError);
}

TEST_F(ListControls, SelectionFollowsItsItemWhenItemsComeAndGo) {
    combo->SetItemIndex(1);
    list->SetItemIndex(1);
    combo->Items().Insert(0, "0");
    list->Items().Insert(0, "0");
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(list->ItemIndex(), 2);
    combo->Items().Delete(2);
    list->Items().Delete(2);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "");
    EXPECT_EQ(list->ItemIndex(), -1);
    combo->SetItemIndex(1);
    combo->Clear();
    EXPECT_EQ(combo->Items().Count(), 0);
    EXPECT_EQ(combo->Text(), "");
    EXPECT_TRUE(events.empty());
}

TEST_F(ListControls, ATypedNameSelectsOnlyAnItemItEquals) {
    auto* account = new TComboBox(form, form, "Uzytkownik");
    account->SetTop(200);
    account->Items().Add("Admin");
    account->Items().Add("User");
    account->SetItemIndex(0);
    account->selectByUser(0, 99);
    account->typeText("Gość");
    EXPECT_EQ(account->ItemIndex(), -1);
    EXPECT_EQ(account->Text(), "Gość");
    account->selectByUser(0, 99);
    account->typeText("User");
    EXPECT_EQ(account->ItemIndex(), 1);
}

}  // namespace
}  // namespace duvo
