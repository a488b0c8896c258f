#include "sizing/FlowCoefficient.h"

#include <gtest/gtest.h>

#include "common/NumberText.h"
#include "sizing/WaterProperties.h"
#include "support/MathReports.h"

// Expected Kv texts were derived with an independent model of the step in
// Python: mpmath at a 64-bit mantissa stands for the 80-bit intermediates,
// every stored cell is rounded to 24 or 53 bits, constants at their widths.

namespace duvo {
namespace {

struct Medium {
    float p1, p2, Q;
    float rho, pv, pc;
    float nuMicro;  // 10^-6 m2/s
    float FL;
};

// Water at 20 °C through 500 → 300 kPa, FL 0.9: rho 998.44, pv 2.33, nu 1.0027.
Medium water20(float q) {
    return {500, 300, q, 0, 0, 0, 0, 0.9f};
}

struct Diameters {
    double d, D1, D2;
};

ZmienneObliczen setUp(Tab tab, const Medium& m) {
    ZmienneObliczen z;
    z.p1 = m.p1;
    z.p2 = m.p2;
    z.Q = m.Q;
    z.FL = m.FL;
    z.Fd = 1;
    if (tab == Tab::Water && m.rho == 0) {
        z.T = 293;
        WaterPropertyTexts shown;
        waterProperties(z, shown);
    } else {
        z.rho = m.rho;
        z.pv = m.pv;
        z.pc = m.pc;
        z.nu = st32(fmul(1e-6L, m.nuMicro));
        computeFF(z);
    }
    return z;
}

FlowCoefficientResult run(ZmienneObliczen& z, Tab tab, State state, const Diameters* diameters = nullptr) {
    if (diameters) {
        z.d = diameters->d;
        z.D1 = diameters->D1;
        z.D2 = diameters->D2;
    }
    FlowCoefficientResult out;
    flowCoefficient(z, tab, state, diameters != nullptr, out);
    return out;
}

struct TurbulentCase {
    const char* name;
    Tab tab;
    Medium medium;
    const char* kv;
};

const TurbulentCase kTurbulent[] = {
    {"water, not choked", Tab::Water, water20(20), "14,131"},
    {"water, choked", Tab::Water, {500, 100, 60, 0, 0, 0, 0, 0.6f}, "44,786"},
    {"other liquids, not choked", Tab::OtherLiquids, {800, 400, 30, 850, 10, 3000, 5, 0.85f}, "13,829"},
    // p2 = 78,84765625 makes dP equal to dPmax in 32 bits: the choked formula
    // gives 82,107, the other one 82,106 at the same dP.
    {"at the choked boundary",
     Tab::OtherLiquids,
     {400, 78.84765625f, 155.1f, 900, 3.7f, 3000, 1, 0.9f},
     "82,107"},
    {"beyond the boundary", Tab::OtherLiquids, {400, 50, 155.1f, 900, 3.7f, 3000, 1, 0.9f}, "82,107"},
    {"before the boundary", Tab::OtherLiquids, {400, 100, 155.1f, 900, 3.7f, 3000, 1, 0.9f}, "84,952"},
};

TEST(TurbulentKv, IsRoundedToThreeDecimals) {
    for (const TurbulentCase& c : kTurbulent) {
        ZmienneObliczen z = setUp(c.tab, c.medium);
        FlowCoefficientResult out = run(z, c.tab, State::Nominal);
        EXPECT_EQ(out.kvText, c.kv) << c.name;
        EXPECT_EQ(FloatToStr(out.workingKv), c.kv) << c.name;
        EXPECT_TRUE(out.messages.empty()) << c.name;
    }
}

TEST(TurbulentKv, TheOtherLiquidsTabKeepsItsKvOutOfTheWorkingQuantities) {
    ZmienneObliczen z = setUp(Tab::OtherLiquids, {800, 400, 30, 850, 10, 3000, 5, 0.85f});
    z.Kv = 7;
    run(z, Tab::OtherLiquids, State::Minimal);
    EXPECT_EQ(z.Kv, 7);

    ZmienneObliczen w = setUp(Tab::Water, water20(20));
    run(w, Tab::Water, State::Minimal);
    EXPECT_EQ(FloatToStr(w.Kv), "14,131");
}

TEST(TurbulentKv, NoFlowGivesKvZeroWithoutDiametersAndFailsWithThem) {
    ZmienneObliczen z = setUp(Tab::Water, water20(0));
    FlowCoefficientResult out = run(z, Tab::Water, State::Nominal);
    EXPECT_EQ(out.workingKv, 0);

    Diameters same{50, 50, 50};
    // A zero Kv makes the Reynolds number 0/0.
    EXPECT_THROW(run(z, Tab::Water, State::Nominal, &same), FpFailure);
}

struct NonTurbulentCase {
    const char* name;
    Tab tab;
    State state;
    Medium medium;
    Diameters diameters;
    const char* kv;
    const char* workingKv;
};

// Water: Q = 0.01 m3/h through a 15 mm valve; other liquids: a liquid of
// 500·10^-6 m2/s, reduced trim at 50 mm and full-size trim at 10 mm, where FR1
// turns negative in the eighth pass and ends the iteration.
const NonTurbulentCase kNonTurbulent[] = {
    {"water nominal", Tab::Water, State::Nominal, water20(0.01f), {15, 15, 15}, "0,009", "0,009"},
    {"water minimal",
     Tab::Water,
     State::Minimal,
     water20(0.01f),
     {15, 15, 15},
     "0,00910000037401915",
     "0,007"},
    {"water maximal",
     Tab::Water,
     State::Maximal,
     water20(0.01f),
     {15, 15, 15},
     "0,00910000037401915",
     "0,007"},
    {"other liquids, reduced trim",
     Tab::OtherLiquids,
     State::Nominal,
     {500, 300, 5, 900, 1, 3000, 500, 0.9f},
     {50, 50, 50},
     "5,66826009750366",
     "3,354"},
    {"other liquids, full-size trim",
     Tab::OtherLiquids,
     State::Maximal,
     {500, 300, 5, 900, 1, 3000, 500, 0.9f},
     {10, 10, 10},
     "27,3596076965332",
     "3,354"},
};

TEST(NonTurbulentKv, OnlyTheNominalWaterStateRoundsTheResult) {
    for (const NonTurbulentCase& c : kNonTurbulent) {
        ZmienneObliczen z = setUp(c.tab, c.medium);
        FlowCoefficientResult out = run(z, c.tab, c.state, &c.diameters);
        EXPECT_EQ(out.kvText, c.kv) << c.name;
        EXPECT_EQ(FloatToStr(out.workingKv), c.workingKv) << c.name;
        EXPECT_FALSE(out.diameterError) << c.name;
    }
}

TEST(NonTurbulentKv, TheMaximalWaterStateHoldsN2AndN4As32Bit) {
    ZmienneObliczen minimal = setUp(Tab::Water, water20(0.01f));
    ZmienneObliczen maximal = minimal;
    Diameters d{15, 15, 15};
    run(minimal, Tab::Water, State::Minimal, &d);
    run(maximal, Tab::Water, State::Maximal, &d);
    // The Rev left behind is the one formed with Ci = 1.3·Kv.
    EXPECT_EQ(minimal.Rev, 7791.23974609375f);
    EXPECT_EQ(maximal.Rev, 7791.2392578125f);
}

TEST(NonTurbulentKv, ARunawayIterationFailsAndLeavesTheTabsKvEdit) {
    // 0.05 m2/s through a 10 mm valve: Rev below 10 with full-size trim, so
    // Kv/FR grows with Ci and no pass ends the iteration.
    Medium syrup{500, 300, 5, 900, 1, 3000, 50000, 0.9f};
    struct Expectation {
        Tab tab;
        const char* kvShown;
    };
    for (Expectation e : {Expectation{Tab::Water, ""}, Expectation{Tab::OtherLiquids, "3,354"}}) {
        ZmienneObliczen z = setUp(Tab::OtherLiquids, syrup);
        z.d = z.D1 = z.D2 = 10;
        FlowCoefficientResult out;
        EXPECT_THROW(flowCoefficient(z, e.tab, State::Minimal, true, out), FpFailure);
        EXPECT_EQ(out.kvText, e.kvShown);
    }
}

TEST(PipingKv, CorrectsForReducersUntilKvSettles) {
    struct Case {
        Medium medium;
        Diameters diameters;
        const char* kv;
    };
    const Case cases[] = {
        {water20(20), {50, 80, 80}, "14,21"},
        // Choked, four passes.
        {{500, 100, 60, 0, 0, 0, 0, 0.6f}, {40, 80, 65}, "50,53"},
        // d equal to both pipes: the turbulent Kv stands.
        {water20(20), {50, 50, 50}, "14,131"},
    };
    for (const Case& c : cases) {
        ZmienneObliczen z = setUp(Tab::Water, c.medium);
        FlowCoefficientResult out = run(z, Tab::Water, State::Nominal, &c.diameters);
        EXPECT_EQ(out.kvText, c.kv);
        EXPECT_EQ(FloatToStr(out.workingKv), c.kv);
        EXPECT_TRUE(out.messages.empty());
        EXPECT_FALSE(out.diameterError);
    }
}

struct MessageRow {
    Tab tab;
    State state;
    const char* outOfRange;
    const char* d1Small;
    const char* d2Small;
    const char* bothSmall;
};

const MessageRow kMessages[] = {
    {Tab::Water, State::Nominal, "STAN NOMINALNY! Za duza wartosc srednicy D1",
     "STAN NOMINALNY!!! Za mala wartosc srednicy D1", "STAN NOMINALNY!!! Za mala wartosc srednicy D2",
     "STAN NOMINALNY!!! Za mala wartosc srednic D1 i D2"},
    {Tab::Water, State::Minimal, "STAN MINIMALNY!!! Za duza wartosc srednicy D1",
     "STAN MINIMALNY! Za mala wartosc srednicy D1", "STAN MINIMALNY! Za mala wartosc srednicy D2",
     "STAN MINIMALNY! Za mala wartosc srednic D1 i D2"},
    {Tab::Water, State::Maximal, "STAN MAKSYMALNY!!! Za duza wartosc srednicy D1",
     "STAN MAKSYMALNY! Za mala wartosc srednicy D1", "STAN MAKSYMALNY! Za mala wartosc srednicy D2",
     "STAN MAKSYMALNY! Za mala wartosc srednic D1 i D2"},
    {Tab::OtherLiquids, State::Nominal, "STAN NOMINALNY!!! Za duza wartosc srednicy D1",
     "STAN NOMINALNY! Za mala wartosc srednicy D1", "STAN NOMINALNY! Za mala wartosc srednicy D2",
     "STAN NOMINALNY! Za mala wartosc srednic D1 i D2"},
    {Tab::OtherLiquids, State::Minimal, "STAN MINIMALNY!!! Za duza wartosc srednicy D1",
     "STAN MINIMALNY! Za mala wartosc srednicy D1", "STAN MINIMALNY! Za mala wartosc srednicy D2",
     "STAN MINIMALNY! Za mala wartosc srednic D1 i D2"},
    {Tab::OtherLiquids, State::Maximal, "STAN MAKSYMALNY!!! Za duza wartosc srednicy D1",
     "STAN MAKSYMALNY! Za mala wartosc srednicy D1", "STAN MAKSYMALNY! Za mala wartosc srednicy D2",
     "STAN MAKSYMALNY! Za mala wartosc srednic D1 i D2"},
};

TEST(DiameterMessages, OneMessagePerErrorWithTheCasesExclamationMarks) {
    struct Geometry {
        Medium medium;
        Diameters diameters;
        const char* MessageRow::*message;
    };
    const Geometry geometries[] = {
        // An outlet expander only: Σζ < 0 and a large Kv/d² drive X below 0.
        {water20(250), {50, 50, 100}, &MessageRow::outOfRange},
        // A Kv above 10000 before the first pass.
        {water20(150000), {50, 80, 80}, &MessageRow::outOfRange},
        {water20(20), {50, 40, 80}, &MessageRow::d1Small},
        {water20(20), {50, 80, 40}, &MessageRow::d2Small},
        {water20(20), {50, 40, 40}, &MessageRow::bothSmall},
    };
    for (const MessageRow& row : kMessages) {
        for (const Geometry& g : geometries) {
            ZmienneObliczen z = setUp(Tab::Water, g.medium);
            FlowCoefficientResult out = run(z, row.tab, row.state, &g.diameters);
            ASSERT_EQ(out.messages.size(), 1u);
            EXPECT_EQ(out.messages[0], row.*g.message);
            EXPECT_TRUE(out.diameterError);
            EXPECT_EQ(out.kvText, "");
            EXPECT_EQ(out.workingKv, 0);
        }
    }
}

TEST(PipingKv, APassThatFormsNoRatioEndsWithTheLastKv) {
    // The turbulent Kv is exactly 10000: neither out of range nor inside it.
    ZmienneObliczen z = setUp(Tab::OtherLiquids, {500, 400, 10000, 1000, 1, 3000, 1, 0.9f});
    Diameters d{50, 100, 100};
    FlowCoefficientResult out = run(z, Tab::OtherLiquids, State::Nominal, &d);
    EXPECT_EQ(out.kvText, "10000");
    EXPECT_EQ(out.workingKv, 10000);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_FALSE(out.diameterError);
}

TEST(FlowCoefficientFailures, NaNsAndZeroDivisorsEndTheStep) {
    MathReports reports;
    // A negative critical pressure: √ of a negative quotient reports, and the
    // NaN FF fails at the choked-flow test.
    ZmienneObliczen z;
    z.pv = 10;
    z.pc = -3000;
    computeFF(z);
    ASSERT_EQ(reports.texts, std::vector<std::string>{"sqrt: DOMAIN error"});
    z.p1 = 500;
    z.p2 = 300;
    z.Q = 10;
    z.rho = 900;
    z.FL = 0.9f;
    FlowCoefficientResult out;
    EXPECT_THROW(flowCoefficient(z, Tab::OtherLiquids, State::Nominal, false, out), FpFailure);

    z.pc = 0;
    EXPECT_THROW(computeFF(z), FpFailure);
}

}  // namespace
}  // namespace duvo
