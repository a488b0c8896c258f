// What a computed state shows after its Kvs: the velocity, the travel, the
// tab's verdicts and the noise level, with their colours.
//
// Expected numbers come from the independent model described in KvRunTest,
// extended by the velocity, travel, verdict and noise steps.
#include <gtest/gtest.h>

#include "support/MathReports.h"
#include "support/SizingWindow.h"

namespace duvo {
namespace {

class StateResultsRun : public test::SizingWindow {};

TEST_F(StateResultsRun, VelocityAndTravelOfThePreselectedValve) {
    TForm4& f = *Form4;
    catalogue({{"V", "Przelotowy", {"40", "32"}, {"2,5"}, {}, {}}});
    // 10 m3/h across 1890 kPa gives Kv 2,3: Kvs 2,5 at 32 mm.
    for (Tab t : {Tab::Water, Tab::OtherLiquids}) {
        valve(t, "0,99");
    }
    enter(Tab::OtherLiquids, State::Nominal, "2000", "110", "10");
    liquid(State::Nominal, "0", "1000", "1", "3000");
    calculate(Tab::OtherLiquids);
    EXPECT_EQ(f.Edit88->Text(), "2,3");
    EXPECT_EQ(f.SRED1->Text(), "32");
    EXPECT_EQ(f.Edit104->Text(), "3,45");
    EXPECT_EQ(f.Label68->Color(), clRed);
    EXPECT_EQ(f.Edit104->Font().Color, clRed);
    EXPECT_EQ(f.Edit39->Text(), "97,89");
    EXPECT_TRUE(f.ComboBox1->Enabled());

    // The same velocity on the water tab, flow given in l/min (10,0002 m3/h).
    catalogue({{"V", "Przelotowy", {"32"}, {"10", "100"}, {}, {}}});
    enter(Tab::Water, State::Nominal, "500", "300", "166,67");
    f.CB3->SetItemIndex(1);
    calculate(Tab::Water);
    EXPECT_EQ(f.ss->Text(), "3,45");
    EXPECT_EQ(f.Label80->Color(), clRed);
    EXPECT_NE(f.Edit34->Text(), "");
    EXPECT_EQ(f.Label216->Color(), clActiveBorder);
    EXPECT_TRUE(f.ComboBox2->Enabled());
}

TEST_F(StateResultsRun, ATravelOutsideTheCharacteristicIsMarkedOnlyOnTheWaterTab) {
    TForm4& f = *Form4;
    catalogue({{"V", "Przelotowy", {"100"}, {"63"}, {}, {}}});
    // Kv 1 on both tabs; the next catalogue Kvs is 63: travel −4,94 %.
    valve(Tab::Water, "0,9");
    enter(Tab::Water, State::Nominal, "100", "99", "0,1", "4");
    calculate(Tab::Water);
    EXPECT_EQ(f.Edit12->Text(), "1");
    EXPECT_EQ(f.Edit34->Text(), "---");
    EXPECT_EQ(f.Label216->Color(), clRed);
    // The travel does not open the kind choice; the end of the run does, as
    // the nominal diameter list is not empty.
    EXPECT_TRUE(f.ComboBox2->Enabled());

    valve(Tab::OtherLiquids, "0,9");
    enter(Tab::OtherLiquids, State::Nominal, "200", "100", "1");
    liquid(State::Nominal, "0", "1000", "1", "3000");
    f.Label148->SetColor(clRed);
    calculate(Tab::OtherLiquids);
    EXPECT_EQ(f.Edit39->Text(), "-4,94");
    EXPECT_EQ(f.Label148->Color(), clRed);
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(StateResultsRun, TheVerdictsOfTheLastComputedStateRemain) {
    TForm4& f = *Form4;
    valve(Tab::OtherLiquids, "0,9");
    // p1 500, p2 200, pv 3,17: dP 300 reaches the limit 298,098.
    enter(Tab::OtherLiquids, State::Nominal, "500", "250", "20");
    enter(Tab::OtherLiquids, State::Maximal, "500", "200", "20");
    for (State s : {State::Nominal, State::Maximal}) {
        liquid(s, "3,17", "998", "1", "22120");
    }
    f.E15->SetText("Przepływ turbulentny");
    calculate(Tab::OtherLiquids);
    EXPECT_EQ(f.E16->Text(), "Uwaga możliwośc wystąpienia kawitacji");
    // Without known diameters no Reynolds number belongs to the states.
    EXPECT_EQ(f.E15->Text(), "");

    diameters(Tab::OtherLiquids, "50", "50", "50");
    f.TCB333->SetChecked(false);
    calculate(Tab::OtherLiquids);
    EXPECT_EQ(f.E15->Text(), "Przeplyw turbulentny");
    EXPECT_EQ(f.E16->Text(), "Nie ma niebezpieczeństwa kawitacji");
}

TEST_F(StateResultsRun, NoiseLevelsOfTheWorkedExamples) {
    TForm4& f = *Form4;
    // 500 kPa, 20 m3/h, pv 2,34, density 998,2, D2 50 mm, wall 4 mm.
    struct Case {
        const char* p2;
        const char* fl;
        const char* level;
    };
    diameters(Tab::OtherLiquids, "50", "50", "50");
    f.LMDCheckBox2->SetChecked(true);
    f.Edit42->SetText("4");
    for (Case c : {Case{"300", "0,9", "54,21"}, Case{"100", "0,9", "78,45"}, Case{"100", "0,6", "74,96"}}) {
        valve(Tab::OtherLiquids, c.fl);
        enter(Tab::OtherLiquids, State::Minimal, "500", c.p2, "20");
        liquid(State::Minimal, "2,34", "998,2", "1", "22120");
        calculate(Tab::OtherLiquids);
        EXPECT_EQ(f.Edit7->Text(), c.level) << c.p2 << " " << c.fl;
    }
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(StateResultsRun, NoiseNeedsTheWallThicknessAndThisRunsDiameters) {
    TForm4& f = *Form4;
    valve(Tab::Water, "0,9");
    enter(Tab::Water, State::Nominal, "500", "300", "20");
    diameters(Tab::Water, "50", "50", "50");
    f.Edit41->SetText("4");
    calculate(Tab::Water);
    EXPECT_EQ(f.Edit18->Text(), "");

    f.LMDCheckBox1->SetChecked(true);
    calculate(Tab::Water);
    EXPECT_NE(f.Edit18->Text(), "");

    // A sizing case can tick the wall thickness without the diameters: the D2
    // of the last run is not this state's, so no level is formed.
    f.srednice->SetChecked(false);
    calculate(Tab::Water);
    EXPECT_EQ(f.Edit18->Text(), "");
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(StateResultsRun, FlashingFlowHasNoNoiseLevelAndTheRunGoesOn) {
    TForm4& f = *Form4;
    MathReports reports;
    valve(Tab::OtherLiquids, "0,9");
    diameters(Tab::OtherLiquids, "50", "50", "50");
    f.LMDCheckBox2->SetChecked(true);
    f.Edit42->SetText("4");
    // p1 equal to pv; p2 below pv; an ordinary state last.
    enter(Tab::OtherLiquids, State::Nominal, "500", "300", "20");
    liquid(State::Nominal, "500", "998,2", "1", "3000");
    enter(Tab::OtherLiquids, State::Minimal, "500", "100", "20");
    liquid(State::Minimal, "150", "998,2", "1", "3000");
    enter(Tab::OtherLiquids, State::Maximal, "500", "300", "20");
    liquid(State::Maximal, "2,34", "998,2", "1", "22120");
    calculate(Tab::OtherLiquids);
    EXPECT_EQ(f.Edit8->Text(), "");
    EXPECT_EQ(f.Edit7->Text(), "");
    EXPECT_EQ(f.Edit24->Text(), "54,21");
    EXPECT_TRUE(reports.texts.empty());
    EXPECT_EQ(platform.messageTexts(), std::vector<std::string>{});

    // Without the wall thickness p1 = pv does not stop the run either.
    f.LMDCheckBox2->SetChecked(false);
    calculate(Tab::OtherLiquids);
    EXPECT_EQ(platform.messageTexts(), std::vector<std::string>{});
}

TEST_F(StateResultsRun, AWallThicknessOfZeroEndsTheRun) {
    TForm4& f = *Form4;
    valve(Tab::OtherLiquids, "0,9");
    diameters(Tab::OtherLiquids, "50", "50", "50");
    f.LMDCheckBox2->SetChecked(true);
    f.Edit42->SetText("0");
    enter(Tab::OtherLiquids, State::Nominal, "500", "300", "20");
    liquid(State::Nominal, "2,34", "998,2", "1", "22120");
    calculate(Tab::OtherLiquids);
    std::vector<std::string> shown = platform.messageTexts();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "Niepoprawna wartosc danych");
    EXPECT_EQ(f.Edit8->Text(), "");
}

}  // namespace
}  // namespace duvo
