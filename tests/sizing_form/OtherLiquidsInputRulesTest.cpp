// The other-liquids tab's input rules as a person meets them: the state boxes
// copy the chosen liquid and open their columns, a nominal p1 opens the other
// states, and "OBLICZ" follows a named liquid, completeness with the property
// inputs, the diameters, the wall thickness and the temperature range.
#include <gtest/gtest.h>

#include <functional>

#include "sizing_form/OtherLiquidsTab.h"

namespace duvo {
namespace {

class OtherLiquidsInputRules : public test::OtherLiquidsTab {};

TEST_F(OtherLiquidsInputRules, StateBoxesOpenTheirColumnsAndANominalP1OpensTheOtherStates) {
    TForm4& f = *Form4;
    f.TCB111->toggle();
    expectOpen({f.Edit90, f.Edit91, f.Edit92, f.Edit93}, true);
    expectOpen({f.Edit59, f.Edit60, f.Edit61, f.Edit64, f.Edit94, f.Edit95, f.Edit96, f.Edit97}, false);
    expectOpen({f.Edit65, f.Edit98, f.Edit99}, false);
    EXPECT_FALSE(f.TCB222->Enabled());
    EXPECT_FALSE(f.BitBtn5->Visible());
    EXPECT_FALSE(calculationAvailable());

    f.Edit90->typeText("1");
    EXPECT_TRUE(f.TCB222->Enabled() && f.TCB333->Enabled());
    EXPECT_TRUE(f.Label89->Visible() && f.Label164->Visible());
    EXPECT_EQ(f.Label89->Caption(), "6,8");

    f.TCB333->toggle();
    expectOpen({f.Edit94, f.Edit95, f.Edit96, f.Edit97}, true);
    // Emptying the nominal p1 closes the boxes, not their ticks or columns.
    f.Edit90->typeKey(8);
    EXPECT_FALSE(f.TCB222->Enabled() || f.TCB333->Enabled());
    EXPECT_TRUE(f.TCB333->Checked());
    expectOpen({f.Edit94, f.Edit95, f.Edit96, f.Edit97}, true);
    EXPECT_FALSE(f.Label89->Visible());
    EXPECT_TRUE(platform.messages().empty());
}

// Unticking a state closes its process inputs, whose texts stay, and empties
// its property inputs; the other boxes keep their enabled state.
TEST_F(OtherLiquidsInputRules, UntickingAStateEmptiesItsProperties) {
    TForm4& f = *Form4;
    nominalReady();
    f.Edit93->typeText("5");
    ASSERT_EQ(properties(State::Nominal),
              (std::vector<std::string>{"998,2", "205", "1,004", "2,34", "22120"}));
    f.TCB111->toggle();
    expectOpen({f.Edit90, f.Edit91, f.Edit92, f.Edit93}, false);
    EXPECT_EQ(properties(State::Nominal), (std::vector<std::string>{"", "205", "", "", ""}));
    EXPECT_EQ(f.Edit90->Text(), "500");
    EXPECT_EQ(f.Edit92->Text(), "10");
    EXPECT_TRUE(f.TCB222->Enabled() && f.TCB333->Enabled());
    // The properties keep their colour and stay open whatever the boxes say.
    for (TEdit* e : {f.Edit73, f.Edit74, f.Edit75, f.Edit80}) {
        EXPECT_TRUE(e->Enabled()) << e->Name();
        EXPECT_EQ(e->Color(), clBtnHighlight) << e->Name();
    }
}

// A state ticked later takes the liquid too, and the copy rewrites every
// ticked state, over what was typed there.
TEST_F(OtherLiquidsInputRules, ATickedStateTakesTheLiquidAndRewritesTheOthers) {
    TForm4& f = *Form4;
    nominalReady();
    retype(f.Edit73, "1000");
    f.TCB333->toggle();
    const std::vector<std::string> water20 = {"998,2", "20", "1,004", "2,34", "22120"};
    EXPECT_EQ(properties(State::Maximal), water20);
    EXPECT_EQ(properties(State::Nominal), water20);
    EXPECT_EQ(properties(State::Minimal), (std::vector<std::string>{"", "", "", "", ""}));
    expectOpen({f.Edit94, f.Edit95, f.Edit96, f.Edit97}, true);
}

TEST_F(OtherLiquidsInputRules, WithoutANamedLiquidNothingEnablesOBLICZ) {
    TForm4& f = *Form4;
    typeState(State::Nominal, "500", "300", "10");
    f.Edit93->typeText("20");
    for (TEdit* e : {f.Edit73, f.Edit74, f.Edit75, f.Edit80}) {
        e->typeText("1");
    }
    EXPECT_FALSE(calculationAvailable());
    typeDiameters("50", "80", "80");
    f.LMDCheckBox2->toggle();
    f.Edit42->typeText("4");
    EXPECT_FALSE(calculationAvailable());

    // Choosing the liquid fills the temperature and properties, and decides.
    chooseLiquid(1);
    EXPECT_EQ(f.Edit73->Text(), "789,3");
    EXPECT_TRUE(calculationAvailable());
}

// "Znajomość średnic" ticked with d 50 and D2 80 typed, and D1 as given.
void diametersTyped(TForm4& f, const char* d1 = "80") {
    f.srednice111->toggle();
    f.Edit65->typeText("50");
    f.Edit98->typeText(d1);
    f.Edit99->typeText("80");
}

// The minimal state ticked with its p1 and p2 typed, and Q as given.
void minimalTyped(TForm4& f, const char* q) {
    f.TCB222->toggle();
    f.Edit59->typeText("400");
    f.Edit60->typeText("300");
    f.Edit61->typeText(q);
}

struct CompletenessRow {
    const char* what;
    std::function<void(TForm4&)> change;
    bool available;
};

class OtherLiquidsCompleteness : public OtherLiquidsInputRules,
                                 public ::testing::WithParamInterface<CompletenessRow> {};

TEST_P(OtherLiquidsCompleteness, DecidesOBLICZ) {
    nominalReady();
    GetParam().change(*Form4);
    EXPECT_EQ(calculationAvailable(), GetParam().available);
    EXPECT_TRUE(platform.messages().empty());
}

const CompletenessRow kCompletenessRows[] = {
    {"the nominal state ready", [](TForm4&) {}, true},
    {"the minimal state ticked without its Q", [](TForm4& f) { minimalTyped(f, ""); }, false},
    {"the minimal state ready too", [](TForm4& f) { minimalTyped(f, "5"); }, true},
    {"a property of the ticked state emptied", [](TForm4& f) { f.Edit75->Clear(); }, false},
    {"only the maximal state ticked and ready",
     [](TForm4& f) {
         f.TCB333->toggle();
         f.Edit94->typeText("600");
         f.Edit95->typeText("300");
         f.Edit96->typeText("15");
         f.TCB111->toggle();
     },
     true},
    {"diameters known and typed", [](TForm4& f) { diametersTyped(f); }, true},
    {"diameters known, D1 missing", [](TForm4& f) { diametersTyped(f, ""); }, false},
    {"the wall thickness asked for and not typed",
     [](TForm4& f) {
         diametersTyped(f);
         f.LMDCheckBox2->toggle();
     },
     false},
    {"the wall thickness typed",
     [](TForm4& f) {
         diametersTyped(f);
         f.LMDCheckBox2->toggle();
         f.Edit42->typeText("4");
     },
     true},
    {"a temperature above the range",
     [](TForm4& f) {
         f.Edit93->selectByUser(0, 9);
         f.Edit93->typeText("152");
     },
     false},
    {"a temperature below zero", [](TForm4& f) { f.Edit93->SetText("-20"); }, true},
};

INSTANTIATE_TEST_SUITE_P(Rule, OtherLiquidsCompleteness, ::testing::ValuesIn(kCompletenessRows));

// A minus sign alone waits for the next key; with no state ticked and none
// complete, the last writer's decision stays.
TEST_F(OtherLiquidsInputRules, SomeRunsLeaveOBLICZAsItWas) {
    TForm4& f = *Form4;
    nominalReady();
    retype(f.Edit93, "-");
    EXPECT_TRUE(calculationAvailable());
    retype(f.Edit92, "");
    EXPECT_TRUE(calculationAvailable());
    f.Edit93->typeText("5");
    EXPECT_FALSE(calculationAvailable());
    f.Edit92->typeText("10");
    EXPECT_TRUE(calculationAvailable());

    // Unticked while still complete, the nominal state disables "OBLICZ"; once
    // its properties are emptied, no state is ticked or complete, and the
    // decision stays.
    f.TCB111->toggle();
    EXPECT_FALSE(calculationAvailable());
    f.BitBtn3->SetEnabled(true);
    f.Edit73->typeText("1");
    EXPECT_TRUE(calculationAvailable());
    EXPECT_FALSE(f.BitBtn5->Visible());
}

TEST_F(OtherLiquidsInputRules, DiametersOpenOnlyWhileAStateIsTicked) {
    TForm4& f = *Form4;
    f.srednice111->toggle();
    expectOpen({f.Edit65, f.Edit98, f.Edit99}, false);
    EXPECT_TRUE(f.LMDCheckBox2->Enabled());
    f.TCB111->toggle();
    expectOpen({f.Edit65, f.Edit98, f.Edit99}, true);
    f.TCB111->toggle();
    expectOpen({f.Edit65, f.Edit98, f.Edit99}, false);
    f.TCB111->toggle();
    f.srednice111->toggle();
    expectOpen({f.Edit65, f.Edit98, f.Edit99}, false);
    EXPECT_FALSE(f.LMDCheckBox2->Enabled());
}

// "Znajomość średnic", the wall-thickness box and the thickness itself end
// with the tab's watcher: the property inputs, the temperature range and the
// thickness count whichever of them a person touched last.
TEST_F(OtherLiquidsInputRules, TheOptionsDecideByTheWholeRule) {
    TForm4& f = *Form4;
    nominalReady();
    typeDiameters("50", "80", "80");
    ASSERT_TRUE(calculationAvailable());
    f.Edit80->Clear();
    EXPECT_FALSE(calculationAvailable());
    f.srednice111->toggle();  // without the diameters: the viscosity is still missing
    EXPECT_FALSE(calculationAvailable());
    f.srednice111->toggle();
    EXPECT_FALSE(calculationAvailable());
    f.Edit80->typeText("1");
    EXPECT_TRUE(calculationAvailable());

    retype(f.Edit93, "160");
    EXPECT_FALSE(calculationAvailable());
    f.srednice111->toggle();
    EXPECT_FALSE(calculationAvailable());
    f.srednice111->toggle();
    retype(f.Edit93, "20");
    f.Edit65->typeText("0");  // "500" mm: typed on top of "50"
    ASSERT_TRUE(calculationAvailable());

    // The thickness, once asked for, is needed; alone it enables nothing.
    f.LMDCheckBox2->toggle();
    EXPECT_TRUE(f.Edit42->Enabled());
    EXPECT_EQ(f.Edit42->Color(), clWindow);
    EXPECT_TRUE(f.Label131->Enabled());
    EXPECT_FALSE(calculationAvailable());
    f.Edit42->typeText("4");
    EXPECT_TRUE(calculationAvailable());
    f.Edit42->typeKey(8);
    EXPECT_FALSE(calculationAvailable());
    f.Edit42->typeText("5");
    retype(f.Edit91, "");
    EXPECT_FALSE(calculationAvailable());
    retype(f.Edit42, "6");
    EXPECT_FALSE(calculationAvailable());
    f.Edit91->typeText("300");

    // Unticked, the thickness closes with its text and is no longer asked for.
    f.LMDCheckBox2->toggle();
    EXPECT_FALSE(f.Edit42->Enabled());
    EXPECT_EQ(f.Edit42->Color(), cl3DLight);
    EXPECT_FALSE(f.Label131->Enabled());
    EXPECT_EQ(f.Edit42->Text(), "6");
    EXPECT_TRUE(calculationAvailable());

    // "Znajomość średnic" unticked takes the thickness box with it.
    f.LMDCheckBox2->toggle();
    retype(f.Edit42, "");
    EXPECT_FALSE(calculationAvailable());
    f.srednice111->toggle();
    EXPECT_FALSE(f.LMDCheckBox2->Checked() || f.LMDCheckBox2->Enabled());
    EXPECT_FALSE(f.Edit42->Enabled());
    expectOpen({f.Edit65, f.Edit98, f.Edit99}, false);
    EXPECT_TRUE(calculationAvailable());
}

TEST_F(OtherLiquidsInputRules, AThicknessAloneEnablesNothing) {
    TForm4& f = *Form4;
    chooseLiquid(0);
    f.srednice111->toggle();
    f.LMDCheckBox2->toggle();
    f.Edit42->typeText("4");
    EXPECT_FALSE(calculationAvailable());
}

// A nominal p1 that is not a number ends the watcher, and what ran it, at the
// conversion's error box; what was typed stays and the window goes on.
TEST_F(OtherLiquidsInputRules, ANominalP1ThatIsNotANumberStopsTheWatcher) {
    TForm4& f = *Form4;
    nominalReady();
    ASSERT_TRUE(calculationAvailable());
    retype(f.Edit90, ",");
    const std::string error = "',' is not a valid floating point value.";
    EXPECT_EQ(platform.errorTexts(), std::vector<std::string>{error});
    EXPECT_TRUE(f.TCB222->Enabled());
    EXPECT_TRUE(calculationAvailable());  // decided before, left alone
    EXPECT_EQ(f.Edit90->Text(), ",");

    // A state box stops at the watcher it runs: the column stays closed. Each
    // of the five texts its copy writes has run the watcher as well.
    f.TCB222->toggle();
    EXPECT_EQ(platform.errorTexts(), std::vector<std::string>(7, error));
    EXPECT_TRUE(f.TCB222->Checked());
    EXPECT_FALSE(f.Edit59->Enabled());

    // "Znajomość średnic" opens the diameters before its watcher fails.
    f.srednice111->toggle();
    EXPECT_EQ(platform.errorTexts().size(), 8u);
    expectOpen({f.Edit65, f.Edit98, f.Edit99}, true);
    EXPECT_TRUE(f.LMDCheckBox2->Enabled());

    retype(f.Edit90, "500");
    expectOpen({f.Edit65, f.Edit98, f.Edit99}, true);
    EXPECT_EQ(f.Label89->Caption(), "151,8");
    EXPECT_FALSE(calculationAvailable());
    EXPECT_EQ(platform.errorTexts().size(), 8u);
}

// A liquid row the copy cannot take stops a state box before its column.
TEST_F(OtherLiquidsInputRules, AStateBoxStopsAtAFailedCopy) {
    TForm4& f = *Form4;
    chooseLiquid(3);  // "Olej": no numbers
    f.TCB111->toggle();
    EXPECT_EQ(platform.errorTexts(), std::vector<std::string>(2, "'' is not a valid floating point value."));
    EXPECT_TRUE(f.TCB111->Checked());
    EXPECT_FALSE(f.Edit90->Enabled());
    chooseLiquid(1);
    f.TCB111->toggle();
    f.TCB111->toggle();
    EXPECT_TRUE(f.Edit90->Enabled());
    EXPECT_EQ(f.Edit73->Text(), "789,3");
}

}  // namespace
}  // namespace duvo
