// The water tab's input rules as a person meets them: the state boxes open
// their columns, a nominal p1 opens the other states, "OBLICZ" and
// "Zapisz jako" follow completeness, diameters, wall thickness and the
// temperature range.
#include <gtest/gtest.h>

#include "sizing_form/WaterTab.h"

namespace duvo {
namespace {

class WaterInputRules : public test::WaterTab {
protected:
    // A nominal state of 1 bar, so its temperature range is 5 to 99,7 °C.
    void nominalReady(const std::string& t = "20") {
        TForm4& f = *Form4;
        valve(Tab::Water, "0,9");
        f.CB1->SetItemIndex(1);
        f.CB2->SetItemIndex(1);
        typeState(State::Nominal, "1", "0,5", "20", t);
    }

    void diametersTyped() {
        TForm4& f = *Form4;
        f.srednice->toggle();
        f.Edit13->typeText("50");
        f.Edit4->typeText("80");
        f.Edit5->typeText("80");
    }
};

TEST_F(WaterInputRules, StateBoxesOpenTheirColumnsAndANominalP1OpensTheOtherStates) {
    TForm4& f = *Form4;
    f.TCB1->toggle();
    expectOpen({f.Edit1, f.Edit2, f.Edit3, f.Edit6}, true);
    expectOpen({f.Edit14, f.Edit15, f.Edit16, f.Edit19, f.Edit20, f.Edit21, f.Edit22, f.Edit25}, false);
    EXPECT_FALSE(f.Edit13->Enabled());
    EXPECT_FALSE(f.TCB2->Enabled());
    EXPECT_FALSE(f.BitBtn2->Visible());  // the watcher ran to its end
    EXPECT_TRUE(calculationBlocked());

    f.Edit1->typeText("1");
    EXPECT_TRUE(f.TCB2->Enabled());
    EXPECT_TRUE(f.TCB3->Enabled());
    EXPECT_TRUE(f.Label75->Visible() && f.Label156->Visible() && f.Label26->Visible());
    EXPECT_EQ(f.Label156->Caption(), "6,8");

    f.TCB2->toggle();
    expectOpen({f.Edit14, f.Edit15, f.Edit16, f.Edit19}, true);

    // Emptying the nominal p1 closes the boxes, not their ticks or their columns.
    f.Edit1->typeKey(8);
    EXPECT_FALSE(f.TCB2->Enabled());
    EXPECT_FALSE(f.TCB3->Enabled());
    EXPECT_TRUE(f.TCB2->Checked());
    expectOpen({f.Edit14, f.Edit15, f.Edit16, f.Edit19}, true);
    EXPECT_FALSE(f.Label75->Visible() || f.Label156->Visible() || f.Label26->Visible());

    // Unticked, the nominal state leaves the other boxes as they are.
    f.TCB1->toggle();
    expectOpen({f.Edit1, f.Edit2, f.Edit3, f.Edit6}, false);
    EXPECT_FALSE(f.TCB2->Enabled());
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(WaterInputRules, DiametersOpenWithTheirBoxAndCloseWithTheLastState) {
    TForm4& f = *Form4;
    f.srednice->toggle();  // no state ticked yet
    expectOpen({f.Edit13, f.Edit4, f.Edit5}, true);
    EXPECT_TRUE(f.LMDCheckBox1->Enabled());

    f.TCB1->toggle();
    expectOpen({f.Edit13, f.Edit4, f.Edit5}, true);
    f.Edit1->typeText("100");
    f.TCB2->toggle();
    f.TCB2->toggle();  // another state still ticked: they stay open
    expectOpen({f.Edit13, f.Edit4, f.Edit5}, true);

    f.TCB1->toggle();  // no state ticked
    expectOpen({f.Edit13, f.Edit4, f.Edit5}, false);

    f.TCB1->toggle();
    expectOpen({f.Edit13, f.Edit4, f.Edit5}, true);
    f.srednice->toggle();
    expectOpen({f.Edit13, f.Edit4, f.Edit5}, false);
    EXPECT_FALSE(f.LMDCheckBox1->Enabled());
    f.TCB3->toggle();
    EXPECT_FALSE(f.Edit13->Enabled());
    EXPECT_EQ(f.Edit4->Color(), cl3DLight);
}

struct CompletenessRow {
    const char* what;
    std::array<bool, 3> ticked;  // nominal, minimal, maximal
    bool minimalQ;
    bool valveChosen;
    int diameters;  // 0: not known; 2: d, D1, D2 typed; 1: D1 missing
    bool available;
};

class WaterCompleteness : public WaterInputRules, public ::testing::WithParamInterface<CompletenessRow> {};

TEST_P(WaterCompleteness, DecidesOBLICZAndZapiszJakoTogether) {
    const CompletenessRow& r = GetParam();
    TForm4& f = *Form4;
    if (r.valveChosen) {
        valve(Tab::Water, "0,9");
    }
    enter(Tab::Water, State::Nominal, "500", "300", "20", "20");
    enter(Tab::Water, State::Minimal, "400", "300", r.minimalQ ? "10" : "", "15");
    enter(Tab::Water, State::Maximal, "600", "300", "30", "25");
    for (State s : {State::Nominal, State::Minimal, State::Maximal}) {
        state(Tab::Water, s).box->SetChecked(r.ticked[static_cast<int>(s)]);
    }
    if (r.diameters > 0) {
        diameters(Tab::Water, "50", r.diameters == 2 ? "80" : "", "80");
    }
    EXPECT_EQ(f.BitBtn1->Enabled(), r.available);
    EXPECT_EQ(f.Zapisz1->Enabled(), r.available);
    EXPECT_TRUE(platform.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ladder, WaterCompleteness,
    ::testing::Values(
        CompletenessRow{"no state ticked", {false, false, false}, true, true, 0, false},
        CompletenessRow{"the nominal state ready", {true, false, false}, true, true, 0, true},
        CompletenessRow{"the ticked minimal state without Q", {true, true, false}, false, true, 0, false},
        CompletenessRow{"the unticked minimal state without Q", {true, false, false}, false, true, 0, true},
        CompletenessRow{"only the maximal state ticked", {false, false, true}, true, true, 0, true},
        CompletenessRow{"all three ready", {true, true, true}, true, true, 0, true},
        CompletenessRow{"no valve type chosen", {true, false, false}, true, false, 0, false},
        CompletenessRow{"diameters known and typed", {true, true, false}, true, true, 2, true},
        CompletenessRow{"diameters known, D1 missing", {true, false, false}, true, true, 1, false},
        CompletenessRow{"diameters known, no state ticked", {false, false, false}, true, true, 2, false}));

struct LimitRow {
    const char* p1;
    bool bar;
    bool kelvin;
    int gauge;
    const char* lower;
    const char* upper;
    float tempMax;
};

TEST_F(WaterInputRules, TheRangeFollowsTheNominalP1InEitherUnit) {
    const LimitRow rows[] = {
        {"1", true, false, 0, "+5", "99,7", 99.7f},     {"1", true, true, 0, "+278", "372,7", 99.7f},
        {"1", true, false, 1, "+5", "99,7", 99.7f},     {"16", true, false, 0, "+5", "200", 200.0f},
        {"15", true, true, 0, "+278", "471,4", 198.4f}, {"10", false, false, 0, "+5", "45,8", 45.8f},
        {"0", false, false, 0, "+5", "45,8", 45.8f},    {"0,5", false, false, 0, "+5", "0", 0.0f},
    };
    TForm4& f = *Form4;
    f.TCB1->toggle();
    for (const LimitRow& r : rows) {
        SCOPED_TRACE(std::string(r.p1) + (r.bar ? " bar" : " kPa") + (r.kelvin ? " K" : " *C"));
        f.CB1->SetItemIndex(r.bar ? 1 : 0);
        f.CB4->SetItemIndex(r.kelvin ? 0 : 1);
        Nadcisnienie = r.gauge;
        retype(f.Edit1, r.p1);
        EXPECT_EQ(f.Label75->Caption(), r.lower);
        EXPECT_EQ(f.Label156->Caption(), r.upper);  // p1 0 keeps the last limit
        EXPECT_TRUE(f.Label75->Visible() && f.Label156->Visible() && f.Label26->Visible());
        EXPECT_EQ(TempMaxWody, r.tempMax);
    }
}

TEST_F(WaterInputRules, ATemperatureOutsideTheRangeBlocksTheCalculation) {
    struct Step {
        const char* t;
        bool available;
        bool red;
    };
    const Step steps[] = {
        {"5", true, false},  {"4", false, true},  {"100", false, true}, {"-", false, true},
        {"-5", false, true}, {"99", true, false}, {"-", true, false},  // a lone sign waits
        {"", false, false},  // no temperature: no check, the colours stay
    };
    TForm4& f = *Form4;
    nominalReady();
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string("T = ") + s.t);
        retype(f.Edit6, s.t);
        EXPECT_EQ(f.BitBtn1->Enabled(), s.available);
        EXPECT_EQ(f.Zapisz1->Enabled(), s.available);
        EXPECT_TRUE(s.red ? rangeMarkedRed() : rangeBlack());
    }
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(WaterInputRules, EveryTemperatureMeetsTheNominalRange) {
    TForm4& f = *Form4;
    nominalReady();
    ASSERT_TRUE(calculationAvailable());
    // The minimal state is not ticked, and its temperature still counts.
    f.Edit19->SetText("120");
    EXPECT_TRUE(calculationBlocked());
    EXPECT_TRUE(rangeMarkedRed());
    f.Edit19->SetText("");
    EXPECT_TRUE(calculationAvailable());

    // A minimal p1 far above the nominal one does not raise the limit.
    f.TCB2->toggle();
    f.Edit14->typeText("10");
    f.Edit15->typeText("5");
    f.Edit16->typeText("10");
    f.Edit19->typeText("120");
    EXPECT_TRUE(calculationBlocked());

    // The hidden upper label still bounds the check once the nominal p1 is gone.
    retype(f.Edit19, "50");
    EXPECT_TRUE(rangeBlack());
    retype(f.Edit1, "");
    EXPECT_FALSE(f.Label156->Visible());
    retype(f.Edit6, "100");
    EXPECT_TRUE(rangeMarkedRed());
}

TEST_F(WaterInputRules, BelowTheLowestBoilingPointEveryTemperatureFails) {
    TForm4& f = *Form4;
    valve(Tab::Water, "0,9");
    typeState(State::Nominal, "0,5", "0,1", "1", "");
    EXPECT_EQ(f.Label156->Caption(), "0");
    EXPECT_TRUE(rangeBlack());
    f.Edit25->SetText("0");  // the empty nominal temperature counts as 5 and fails too
    EXPECT_TRUE(rangeMarkedRed());
}

TEST_F(WaterInputRules, ATemperatureThatIsNotANumberIsReportedOnEveryRun) {
    TForm4& f = *Form4;
    nominalReady();
    retype(f.Edit6, "5-");
    ASSERT_EQ(platform.messageTexts(), std::vector<std::string>{"Nie poprawna wartość temperatury"});
    EXPECT_TRUE(calculationBlocked());
    EXPECT_TRUE(rangeMarkedRed());

    f.Edit19->SetText(",,");
    EXPECT_EQ(platform.messageTexts().size(), 3u);  // both fields on this run
    f.Edit3->typeText("0");
    EXPECT_EQ(platform.messageTexts().size(), 5u);
    EXPECT_TRUE(platform.errors().empty());
}

TEST_F(WaterInputRules, ANominalP1ThatIsNotANumberStopsTheWatcher) {
    TForm4& f = *Form4;
    valve(Tab::Water, "0,9");
    typeState(State::Nominal, "", "1", "20", "20");
    EXPECT_FALSE(f.TCB2->Enabled());
    f.Edit1->typeKey(',');
    // The boxes open before the conversion fails; nothing after it runs.
    EXPECT_TRUE(f.TCB2->Enabled());
    EXPECT_TRUE(f.TCB3->Enabled());
    EXPECT_EQ(platform.errorTexts(), std::vector<std::string>{"',' is not a valid floating point value."});
    EXPECT_FALSE(f.Label156->Visible());
    EXPECT_EQ(TempMaxWody, 0.0f);

    // A state box that runs the watcher stops at it: the column is open.
    f.TCB2->toggle();
    EXPECT_EQ(platform.errorTexts().size(), 2u);
    EXPECT_TRUE(f.Edit14->Enabled());
    EXPECT_FALSE(f.BitBtn2->Visible());
}

// "OBLICZ" and "Zapisz jako" follow the watcher after a change of the wall
// thickness and after "Znajomość średnic", which adds the thickness to what it
// asks for once its box is ticked.
TEST_F(WaterInputRules, AWallThicknessIsNeededOnceItsBoxIsTicked) {
    TForm4& f = *Form4;
    nominalReady();
    diametersTyped();
    ASSERT_TRUE(calculationAvailable());

    f.LMDCheckBox1->toggle();
    EXPECT_TRUE(f.Edit41->Enabled());
    EXPECT_TRUE(f.Label126->Enabled());
    EXPECT_FALSE(f.BitBtn1->Enabled());
    f.Edit3->typeText("0");  // any other input decides the same
    EXPECT_TRUE(calculationBlocked());

    f.Edit41->typeText("4");
    EXPECT_TRUE(calculationAvailable());
    f.Edit41->typeKey(8);
    EXPECT_TRUE(calculationBlocked());
    f.Edit41->typeText("4");
    retype(f.Edit6, "150");
    EXPECT_TRUE(calculationBlocked());
    retype(f.Edit41, "5");  // the thickness does not pass over the temperature
    EXPECT_TRUE(calculationBlocked());
    retype(f.Edit6, "20");
    EXPECT_TRUE(calculationAvailable());

    // Unticking "Znajomość średnic" unticks and closes the thickness, whose
    // text stays, and judges the states without the diameters.
    retype(f.Edit4, "");
    EXPECT_TRUE(calculationBlocked());
    f.srednice->toggle();
    EXPECT_FALSE(f.LMDCheckBox1->Checked());
    EXPECT_FALSE(f.LMDCheckBox1->Enabled());
    EXPECT_FALSE(f.Edit41->Enabled());
    EXPECT_EQ(f.Edit41->Color(), cl3DLight);
    EXPECT_EQ(f.Edit41->Text(), "5");
    EXPECT_FALSE(f.Label126->Enabled());
    expectOpen({f.Edit13, f.Edit4, f.Edit5}, false);
    EXPECT_TRUE(calculationAvailable());
}

TEST_F(WaterInputRules, AThicknessAloneEnablesNothing) {
    TForm4& f = *Form4;
    diametersTyped();
    f.LMDCheckBox1->toggle();
    f.Edit41->typeText("4");
    EXPECT_TRUE(calculationBlocked());
}

// The watcher that ends "Znajomość średnic" comes after the diameters: a
// nominal p1 that is not a number stops it at its error box with d, D1 and D2
// already as the box says.
TEST_F(WaterInputRules, ZnajomoscSrednicOpensTheDiametersBeforeItsWatcher) {
    TForm4& f = *Form4;
    valve(Tab::Water, "0,9");
    typeState(State::Nominal, ",", "1", "20", "20");
    const std::size_t errors = platform.errorTexts().size();
    f.srednice->toggle();
    EXPECT_EQ(platform.errorTexts().size(), errors + 1);
    EXPECT_EQ(platform.errorTexts().back(), "',' is not a valid floating point value.");
    expectOpen({f.Edit13, f.Edit4, f.Edit5}, true);
    EXPECT_TRUE(f.LMDCheckBox1->Enabled());
    retype(f.Edit1, "1");
    expectOpen({f.Edit13, f.Edit4, f.Edit5}, true);
    EXPECT_EQ(platform.errorTexts().size(), errors + 1);
}

TEST_F(WaterInputRules, ZnajomoscSrednicKeepsTheTemperatureCheck) {
    TForm4& f = *Form4;
    nominalReady("150");
    diametersTyped();
    EXPECT_TRUE(calculationBlocked());
    f.srednice->toggle();
    EXPECT_TRUE(calculationBlocked());
    EXPECT_TRUE(rangeMarkedRed());
    f.srednice->toggle();  // ticked again with the diameters still typed
    EXPECT_TRUE(calculationBlocked());
}

}  // namespace
}  // namespace duvo
