// Water properties and Kv as "OBLICZ" shows them in the state's edits.
//
// Expected texts come from an independent model of a state written from the
// description of the steps: Python with mpmath at a 64-bit mantissa for the
// extended-precision intermediates, every stored cell rounded to 24 or 53 bits,
// each constant at its stated width, text converted as the program converts
// it. The model reproduces the worked examples of the water properties.
#include <gtest/gtest.h>

#include "support/MathReports.h"
#include "support/SizingWindow.h"

namespace duvo {
namespace {

class KvRun : public test::SizingWindow {};

struct PropertyRow {
    const char *celsius, *p1, *p2;
    const char *pv, *rho, *nu, *kv;
};

// The worked examples, then rows on both sides of the density and viscosity
// ranges. Flow 20 m3/h, FL 0,9, pressures absolute in kPa.
const PropertyRow kProperties[] = {
    {"20", "100", "50", "2,33", "998,21", "1,0029", "28,259"},
    {"20", "500", "250", "2,33", "998,44", "1,0027", "12,639"},
    {"3", "300", "150", "0,76", "1000,12", "1,6273", "16,331"},
    {"0", "101,3", "50", "0,61", "999,89", "1,7914", "27,922"},
    {"80", "1000", "500", "47,26", "972,22", "0,3646", "8,819"},
    {"15", "100", "50", "1,7", "999,1", "1,1403", "28,272"},
    {"37", "100", "50", "6,26", "993,33", "0,6968", "28,19"},
    {"45", "100", "50", "9,55", "990,2", "0,6029", "28,145"},
    {"60", "100", "50", "19,85", "983,2", "0,475", "28,046"},
};

TEST_F(KvRun, TheMinimalStateShowsItsWaterPropertiesBesideTheNominalOnes) {
    TForm4& f = *Form4;
    valve(Tab::Water, "0,9");
    enter(Tab::Water, State::Nominal, "500", "300", "20", "20");
    for (const PropertyRow& r : kProperties) {
        SCOPED_TRACE(std::string(r.celsius) + " °C, " + r.p1 + " kPa");
        enter(Tab::Water, State::Minimal, r.p1, r.p2, "20", r.celsius);
        calculate(Tab::Water);
        EXPECT_EQ(f.Edit53->Text(), "22120");
        EXPECT_EQ(f.Edit52->Text(), r.pv);
        EXPECT_EQ(f.Edit51->Text(), r.rho);
        EXPECT_EQ(f.Edit57->Text(), r.nu);
        EXPECT_EQ(f.Edit26->Text(), r.kv);
        EXPECT_EQ(f.Edit11->Text(), "22120");
        EXPECT_EQ(f.Edit10->Text(), "2,33");
        EXPECT_EQ(f.Edit9->Text(), "998,44");
        EXPECT_EQ(f.Edit30->Text(), "1,0027");
        EXPECT_EQ(f.Edit12->Text(), "14,131");
    }
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(KvRun, TurbulentKvOnEachTab) {
    TForm4& f = *Form4;
    // Water: 4 and 2 bar gauge, 300 l/min, 15 °C.
    valve(Tab::Water, "0,9");
    enter(Tab::Water, State::Nominal, "4", "2", "300", "15");
    f.CB1->SetItemIndex(1);
    f.CB2->SetItemIndex(1);
    f.CB3->SetItemIndex(1);
    Nadcisnienie = 1;
    calculate(Tab::Water);
    EXPECT_EQ(f.Edit10->Text(), "1,7");
    EXPECT_EQ(f.Edit9->Text(), "999,33");
    EXPECT_EQ(f.Edit30->Text(), "1,14");
    EXPECT_EQ(f.Edit12->Text(), "12,724");
    EXPECT_TRUE(f.Edit12->Enabled());

    // An oil in the maximal state: 6 and 2,5 bar, 25 m3/h, FL 0,85, Fd 0,46.
    Nadcisnienie = 0;
    valve(Tab::OtherLiquids, "0,85", "0,46");
    enter(Tab::OtherLiquids, State::Maximal, "6", "2,5", "25");
    liquid(State::Maximal, "1", "870", "40", "2500");
    f.CB111->SetItemIndex(1);
    f.CB222->SetItemIndex(1);
    calculate(Tab::OtherLiquids);
    EXPECT_EQ(f.Edit89->Text(), "12,464");
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(KvRun, NonTurbulentKvIsRoundedOnlyInTheNominalWaterState) {
    TForm4& f = *Form4;
    // Water at 5 °C, 0,015 m3/h through 10 mm: the first pass ends the
    // iteration with Ci = 1,3·0,015.
    valve(Tab::Water, "0,9");
    diameters(Tab::Water, "10", "10", "10");
    enter(Tab::Water, State::Nominal, "300", "200", "0,015", "5");
    enter(Tab::Water, State::Minimal, "300", "200", "0,015", "5");
    calculate(Tab::Water);
    EXPECT_EQ(f.Edit12->Text(), "0,02");
    EXPECT_EQ(f.Edit26->Text(), "0,0195000004023314");

    // An oil of 1000·10^-6 m2/s through 25 mm, three passes.
    valve(Tab::OtherLiquids, "0,85");
    diameters(Tab::OtherLiquids, "25", "25", "25");
    enter(Tab::OtherLiquids, State::Minimal, "600", "250", "2");
    liquid(State::Minimal, "1", "870", "1000", "2500");
    calculate(Tab::OtherLiquids);
    EXPECT_EQ(f.Edit82->Text(), "2,1904091835022");
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(KvRun, FlowChokesFromTheBoundaryOn) {
    // pv = 0, FL = 0,7, p1 = 400: dPmax is 196 exactly. At the boundary the
    // choked formula rounds to 199,224 where the other one gives 199,223.
    struct Case {
        const char* p2;
        const char* kv;
    };
    for (Case c : {Case{"203", "199,224"}, Case{"204", "199,224"}, Case{"205", "199,734"}}) {
        valve(Tab::OtherLiquids, "0,7");
        enter(Tab::OtherLiquids, State::Nominal, "400", c.p2, "294");
        liquid(State::Nominal, "0", "900", "1", "3000");
        calculate(Tab::OtherLiquids);
        EXPECT_EQ(Form4->Edit88->Text(), c.kv) << c.p2;
    }
}

struct DiameterCase {
    Tab tab;
    State state;
    const char *d, *D1, *D2;
    const char* message;
};

const DiameterCase kDiameterCases[] = {
    {Tab::Water, State::Nominal, "50", "40", "40", "STAN NOMINALNY!!! Za mala wartosc srednic D1 i D2"},
    {Tab::Water, State::Minimal, "50", "40", "80", "STAN MINIMALNY! Za mala wartosc srednicy D1"},
    {Tab::Water, State::Maximal, "50", "80", "40", "STAN MAKSYMALNY! Za mala wartosc srednicy D2"},
    {Tab::OtherLiquids, State::Nominal, "50", "40", "40", "STAN NOMINALNY! Za mala wartosc srednic D1 i D2"},
    {Tab::OtherLiquids, State::Minimal, "50", "40", "80", "STAN MINIMALNY! Za mala wartosc srednicy D1"},
    {Tab::OtherLiquids, State::Maximal, "50", "80", "40", "STAN MAKSYMALNY! Za mala wartosc srednicy D2"},
    // An outlet expander only, with a flow large enough to drive X below 0.
    {Tab::Water, State::Nominal, "50", "50", "100", "STAN NOMINALNY! Za duza wartosc srednicy D1"},
    {Tab::OtherLiquids, State::Maximal, "50", "50", "100", "STAN MAKSYMALNY!!! Za duza wartosc srednicy D1"},
};

TEST_F(KvRun, ADiameterErrorEmptiesTheStateAndStopsTheKindChoice) {
    for (const DiameterCase& c : kDiameterCases) {
        SCOPED_TRACE(c.message);
        platform.clearMessages();
        const bool expander = std::string(c.D2) == "100";
        valve(c.tab, "0,9");
        diameters(c.tab, c.d, c.D1, c.D2);
        enter(c.tab, c.state, "500", "300", expander ? "250" : "20");
        liquid(c.state, "2,33", "998,44", "1,0027", "22120");
        calculate(c.tab);
        EXPECT_EQ(platform.messageTexts(), std::vector<std::string>{c.message});
        StateControls s = state(c.tab, c.state);
        EXPECT_EQ(s.kv->Text(), "");
        EXPECT_FALSE(s.kvs->Enabled());
        EXPECT_FALSE(s.diameters->Enabled());
        EXPECT_FALSE(tab(c.tab).kind->Enabled());
        EXPECT_FALSE(tab(c.tab).proposal->Enabled());
        s.box->SetChecked(false);
    }
}

TEST_F(KvRun, ADiameterErrorInOneStateStopsTheKindChoiceForAll) {
    TForm4& f = *Form4;
    valve(Tab::OtherLiquids, "0,9");
    diameters(Tab::OtherLiquids, "50", "40", "80");
    // The nominal flow is too small for turbulence: no piping correction, no error.
    enter(Tab::OtherLiquids, State::Nominal, "500", "300", "0,01");
    enter(Tab::OtherLiquids, State::Minimal, "500", "300", "20");
    for (State s : {State::Nominal, State::Minimal}) {
        liquid(s, "2,33", "998,44", "1,0027", "22120");
    }
    calculate(Tab::OtherLiquids);
    EXPECT_NE(f.Edit88->Text(), "");
    EXPECT_EQ(f.Edit82->Text(), "");
    EXPECT_FALSE(f.ComboBox1->Enabled());

    f.srednice111->SetChecked(false);
    calculate(Tab::OtherLiquids);
    EXPECT_TRUE(f.ComboBox1->Enabled());
}

TEST_F(KvRun, ARunawayNonTurbulentIterationEndsTheRun) {
    TForm4& f = *Form4;
    // 0,05 m2/s through 10 mm: Rev below 10 with full-size trim, where every
    // pass asks for another.
    valve(Tab::OtherLiquids, "0,9");
    diameters(Tab::OtherLiquids, "10", "10", "10");
    enter(Tab::OtherLiquids, State::Nominal, "500", "300", "5");
    enter(Tab::OtherLiquids, State::Minimal, "500", "300", "5");
    for (State s : {State::Nominal, State::Minimal}) {
        liquid(s, "1", "900", "50000", "3000");
    }
    calculate(Tab::OtherLiquids);
    EXPECT_EQ(platform.messageTexts(), std::vector<std::string>{"Niepoprawna wartosc danych"});
    // This tab keeps showing the turbulent Kv of the failing state.
    EXPECT_EQ(f.Edit88->Text(), "3,354");
    EXPECT_TRUE(f.ComboBox9->Visible());

    // On the water tab a tiny valve style modifier does the same; the Kv edit
    // was cleared when the iteration began.
    platform.clearMessages();
    valve(Tab::Water, "0,9", "0,0001");
    diameters(Tab::Water, "1", "1", "1");
    enter(Tab::Water, State::Nominal, "500", "300", "0,1");
    calculate(Tab::Water);
    EXPECT_EQ(platform.messageTexts(), std::vector<std::string>{"Niepoprawna wartość danych"});
    EXPECT_EQ(f.Edit12->Text(), "");
}

TEST_F(KvRun, APipingPassThatFormsNoRatioKeepsTheLastKv) {
    // A turbulent Kv of exactly 10000 is neither out of range nor inside it.
    valve(Tab::OtherLiquids, "0,9");
    diameters(Tab::OtherLiquids, "50", "100", "100");
    enter(Tab::OtherLiquids, State::Nominal, "500", "400", "10000");
    liquid(State::Nominal, "1", "1000", "1", "3000");
    calculate(Tab::OtherLiquids);
    EXPECT_EQ(Form4->Edit88->Text(), "10000");
    // No diameter message; only no catalogue valve is that large.
    EXPECT_EQ(platform.messageTexts(), std::vector<std::string>{"Brak zaworu odpowiadającego wartości Kv"});
}

TEST_F(KvRun, AWaterTemperatureBelowTheVapourFormulaEndsTheRunQuietly) {
    TForm4& f = *Form4;
    MathReports reports;
    valve(Tab::Water, "0,9");
    // 36 K is −237 °C, which only a sizing case in kelvin can bring.
    enter(Tab::Water, State::Nominal, "500", "300", "20", "36");
    f.CB4->SetItemIndex(0);
    calculate(Tab::Water);
    EXPECT_EQ(platform.messageTexts(), std::vector<std::string>{"Niepoprawna wartość danych"});
    EXPECT_TRUE(reports.texts.empty());
    EXPECT_EQ(f.Edit11->Text(), "22120");
    EXPECT_EQ(f.Edit12->Text(), "");
}

}  // namespace
}  // namespace duvo
