// What each numeric input of the sizing window takes from the keyboard, and
// the range labels that the lower temperature boxes bring into view.
#include <gtest/gtest.h>

#include "sizing_form/WaterTab.h"
#include "ui/KeyFilters.h"

namespace duvo {
namespace {

enum class Kind { Decimal, Signed, Whole };

struct FilteredEdit {
    TEdit* TForm4::*edit;
    Tab tab;
    Kind kind;
    int maxLength;
};

const FilteredEdit kFiltered[] = {
    {&TForm4::Edit1, Tab::Water, Kind::Decimal, 5},
    {&TForm4::Edit2, Tab::Water, Kind::Decimal, 5},
    {&TForm4::Edit3, Tab::Water, Kind::Decimal, 5},
    {&TForm4::Edit6, Tab::Water, Kind::Signed, 3},
    {&TForm4::Edit14, Tab::Water, Kind::Decimal, 5},
    {&TForm4::Edit15, Tab::Water, Kind::Decimal, 5},
    {&TForm4::Edit16, Tab::Water, Kind::Decimal, 5},
    {&TForm4::Edit19, Tab::Water, Kind::Signed, 3},
    {&TForm4::Edit20, Tab::Water, Kind::Decimal, 5},
    {&TForm4::Edit21, Tab::Water, Kind::Decimal, 5},
    {&TForm4::Edit22, Tab::Water, Kind::Decimal, 5},
    {&TForm4::Edit25, Tab::Water, Kind::Signed, 3},
    {&TForm4::Edit13, Tab::Water, Kind::Whole, 3},
    {&TForm4::Edit4, Tab::Water, Kind::Whole, 3},
    {&TForm4::Edit5, Tab::Water, Kind::Whole, 3},
    {&TForm4::Edit41, Tab::Water, Kind::Whole, 3},
    {&TForm4::Edit43, Tab::Water, Kind::Whole, 3},
    {&TForm4::Edit90, Tab::OtherLiquids, Kind::Decimal, 5},
    {&TForm4::Edit91, Tab::OtherLiquids, Kind::Decimal, 5},
    {&TForm4::Edit92, Tab::OtherLiquids, Kind::Decimal, 5},
    {&TForm4::Edit93, Tab::OtherLiquids, Kind::Signed, 3},
    {&TForm4::Edit59, Tab::OtherLiquids, Kind::Decimal, 5},
    {&TForm4::Edit60, Tab::OtherLiquids, Kind::Decimal, 5},
    {&TForm4::Edit61, Tab::OtherLiquids, Kind::Decimal, 5},
    {&TForm4::Edit64, Tab::OtherLiquids, Kind::Signed, 3},
    {&TForm4::Edit94, Tab::OtherLiquids, Kind::Decimal, 5},
    {&TForm4::Edit95, Tab::OtherLiquids, Kind::Decimal, 5},
    {&TForm4::Edit96, Tab::OtherLiquids, Kind::Decimal, 5},
    {&TForm4::Edit97, Tab::OtherLiquids, Kind::Signed, 3},
    {&TForm4::Edit73, Tab::OtherLiquids, Kind::Decimal, 7},
    {&TForm4::Edit70, Tab::OtherLiquids, Kind::Decimal, 7},
    {&TForm4::Edit76, Tab::OtherLiquids, Kind::Decimal, 7},
    {&TForm4::Edit74, Tab::OtherLiquids, Kind::Decimal, 5},
    {&TForm4::Edit71, Tab::OtherLiquids, Kind::Decimal, 5},
    {&TForm4::Edit77, Tab::OtherLiquids, Kind::Decimal, 5},
    {&TForm4::Edit80, Tab::OtherLiquids, Kind::Decimal, 5},
    {&TForm4::Edit79, Tab::OtherLiquids, Kind::Decimal, 5},
    {&TForm4::Edit81, Tab::OtherLiquids, Kind::Decimal, 5},
    {&TForm4::Edit65, Tab::OtherLiquids, Kind::Whole, 3},
    {&TForm4::Edit98, Tab::OtherLiquids, Kind::Whole, 3},
    {&TForm4::Edit99, Tab::OtherLiquids, Kind::Whole, 3},
    {&TForm4::Edit42, Tab::OtherLiquids, Kind::Whole, 3},
    {&TForm4::Edit44, Tab::OtherLiquids, Kind::Whole, 3},
};

struct Probe {
    char32_t key;
    bool decimal, signedDecimal, whole;
};

// Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z arrive as the characters 3, 22, 24, 26.
const Probe kProbes[] = {
    {U'0', true, true, true},    {U'7', true, true, true},    {U'9', true, true, true},
    {U',', true, true, false},   {U'-', false, true, false},  {U'.', false, false, false},
    {U'+', false, false, false}, {U' ', false, false, false}, {U'e', false, false, false},
    {U'ą', false, false, false}, {U'Ł', false, false, false}, {13, false, false, false},
    {27, false, false, false},   {9, false, false, false},    {3, false, false, false},
    {22, false, false, false},   {24, false, false, false},   {26, false, false, false},
};

class KeyFilters : public test::WaterTab {
protected:
    TEdit* open(const FilteredEdit& fe) {
        TForm4& f = *Form4;
        f.PageControl1->SetActivePage(fe.tab == Tab::Water ? f.TabSheet1 : f.TabSheet3);
        TEdit* e = f.*fe.edit;
        e->SetEnabled(true);
        return e;
    }
};

TEST_F(KeyFilters, EachInputTakesOnlyTheCharactersOfItsKind) {
    for (const FilteredEdit& fe : kFiltered) {
        TEdit* e = open(fe);
        SCOPED_TRACE(e->Name());
        for (const Probe& p : kProbes) {
            e->SetText("");
            e->typeKey(p.key);
            bool accepted = fe.kind == Kind::Decimal  ? p.decimal
                            : fe.kind == Kind::Signed ? p.signedDecimal
                                                      : p.whole;
            EXPECT_EQ(e->Text().empty(), !accepted) << "key " << static_cast<unsigned>(p.key);
        }
        e->SetText("1");
        e->typeKey(8);
        EXPECT_EQ(e->Text(), "");
        e->typeText("1234567890");
        EXPECT_EQ(e->Text(), std::string("1234567").substr(0, static_cast<std::size_t>(fe.maxLength)));
    }
}

TEST_F(KeyFilters, TypedNumbersKeepTheirDigitsButNotTheirForm) {
    struct Row {
        TEdit* TForm4::*edit;
        const char* typed;
        const char* text;
    };
    const Row rows[] = {
        {&TForm4::Edit2, "12,5", "12,5"}, {&TForm4::Edit2, "12.5", "125"}, {&TForm4::Edit2, "-3", "3"},
        {&TForm4::Edit6, "-10", "-10"},   {&TForm4::Edit6, "5-", "5-"},    {&TForm4::Edit6, ",,1", ",,1"},
        {&TForm4::Edit13, "2,5", "25"},   {&TForm4::Edit41, "-4", "4"},
    };
    TForm4& f = *Form4;
    for (const Row& r : rows) {
        TEdit* e = f.*r.edit;
        SCOPED_TRACE(e->Name() + " " + r.typed);
        e->SetEnabled(true);
        e->SetText("");
        e->typeText(r.typed);
        EXPECT_EQ(e->Text(), r.text);
    }
}

TEST_F(KeyFilters, CriticalPressuresTakeAnyTextAndAPasteIsNotFiltered) {
    TForm4& f = *Form4;
    f.PageControl1->SetActivePage(f.TabSheet3);
    for (TEdit* e : {f.Edit72, f.Edit75, f.Edit78}) {
        e->typeText("ok 1.5-ąę, 123456789");
        EXPECT_EQ(e->Text(), "ok 1.5-ąę, 123456789") << e->Name();
    }
    f.PageControl1->SetActivePage(f.TabSheet1);
    f.Edit3->SetEnabled(true);
    f.Edit3->pasteText("1.5a");
    EXPECT_EQ(f.Edit3->Text(), "1.5a");
}

TEST_F(KeyFilters, TheLowerTemperatureBoxesShowTheRangeOnEveryKey) {
    TForm4& f = *Form4;
    for (TEdit* e : {f.Edit6, f.Edit19, f.Edit25}) {
        e->SetEnabled(true);
    }
    auto shown = [&] {
        return std::vector<bool>{f.Label75->Visible(), f.Label26->Visible(), f.Label156->Visible()};
    };

    f.Edit6->typeKey(U'x');
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    f.Edit19->typeKey(U'x');  // dropped, and still shown
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, true}));
    f.Edit25->typeKey(U'x');
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));

    // A key that changes the text lets the watcher hide them again while the
    // nominal p1 is empty.
    f.Edit25->typeKey(U'5');
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    f.Edit93->SetEnabled(true);
    f.PageControl1->SetActivePage(f.TabSheet3);
    f.Edit93->typeKey(U'x');
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(f.Label89->Visible());
}

TEST(CodePageKeys, ACatalogueEntryTakesEveryCharacterWindows1250HoldsAndTheControlKeys) {
    for (char32_t key :
         {U'a', U'Z', U'0', U' ', U'.', U'?', U'ą', U'Ł', U'ż', U'€', U'§', U'°', U'„', U'–'}) {
        EXPECT_EQ(filterKey(KeyKind::CodePageText, key), key) << static_cast<unsigned>(key);
    }
    for (char32_t key : {char32_t{8}, char32_t{13}, char32_t{22}, char32_t{3}}) {
        EXPECT_EQ(filterKey(KeyKind::CodePageText, key), key) << static_cast<unsigned>(key);
    }
    for (char32_t key : {U'日', U'№', U'à', U'Ω', char32_t{0x20AD}, char32_t{0x81}, char32_t{0x1F600}}) {
        EXPECT_EQ(filterKey(KeyKind::CodePageText, key), 0u) << static_cast<unsigned>(key);
    }
}

}  // namespace
}  // namespace duvo
