#include <gtest/gtest.h>

#include "common/NumberText.h"
#include "sizing/FlowVerdicts.h"
#include "sizing/PredkoscPrzeplywu.h"
#include "sizing/SkokZaworu.h"

namespace duvo {
namespace {

TEST(PredkoscPrzeplywu, RoundsToTwoDecimalsAndMarksAbove3) {
    struct Case {
        const char* flow;
        bool litresPerMinute;
        const char* diameter;
        const char* shown;
        bool tooFast;
    };
    // c = 4·Q / (3.14159e-6·d²) / 3600
    const Case cases[] = {
        {"10", false, "32", "3,45", true},     {"10", false, "40", "2,21", false},
        {"166,67", true, "32", "3,45", true},   // 10.0002 m3/h
        {"84,96", false, "100", "3", false},    // 3.00485
        {"84,97", false, "100", "3,01", true},  // 3.00520
    };
    for (const Case& c : cases) {
        ZmienneObliczen z;
        Velocity v = PredkoscPrzeplywu(z, c.flow, c.litresPerMinute, c.diameter);
        EXPECT_EQ(v.text, c.shown) << c.flow << " " << c.diameter;
        EXPECT_EQ(v.tooFast, c.tooFast) << c.flow << " " << c.diameter;
        EXPECT_EQ(FloatToStr(z.zaokr), c.shown);
    }
}

TEST(PredkoscPrzeplywu, FailsOnADiameterThatIsNoNumberOrZero) {
    ZmienneObliczen z;
    EXPECT_THROW(PredkoscPrzeplywu(z, "10", false, "DN32"), EConvertError);
    EXPECT_THROW(PredkoscPrzeplywu(z, "10", false, "0"), FpFailure);
}

TEST(SkokZaworu, ShowsTheTravelAndMarksItOutOfRangeOnTheWaterTab) {
    struct Case {
        const char* kv;
        const char* kvs;
        const char* value;
        bool outOfRange;
        const char* waterText;
    };
    const Case cases[] = {
        {"2,3", "2,5", "97,89", false, "97,89"},
        {"2,5", "2,5", "100", false, "100"},
        {"2", "1,6", "105,65", true, "---"},
        {"1", "63", "-4,94", true, "---"},
    };
    for (const Case& c : cases) {
        ZmienneObliczen z;
        Skok s = SkokZaworu(z, c.kvs, c.kv);
        EXPECT_EQ(FloatToStr(s.h), c.value);
        EXPECT_EQ(s.outOfRange, c.outOfRange);

        TravelInRun water = travelInRun(Tab::Water, s);
        EXPECT_EQ(water.text, c.waterText);
        EXPECT_TRUE(water.setsLabel);
        EXPECT_EQ(water.labelRed, c.outOfRange);
        EXPECT_EQ(water.enablesKindCombo, !c.outOfRange);

        // The other-liquids tab shows the number and changes nothing else.
        TravelInRun other = travelInRun(Tab::OtherLiquids, s);
        EXPECT_EQ(other.text, c.value);
        EXPECT_FALSE(other.setsLabel);
        EXPECT_FALSE(other.enablesKindCombo);
    }
}

TEST(FlowVerdicts, CavitationAgainstSixTenthsOfTheHeadAndRegimeAgainst10000) {
    struct Case {
        float p2;
        float rev;
        const char* regime;
        const char* cavitation;
    };
    // p1 = 500, pv = 3,17: the cavitation limit is 298.098 kPa.
    const Case cases[] = {
        {200, 20000, "Przepływ turbulentny", "Uwaga możliwośc wystąpienia kawitacji"},
        {200, 10000, "Przepływ nieturbulentny", "Uwaga możliwośc wystąpienia kawitacji"},
        {250, 20000, "Przeplyw turbulentny", "Nie ma niebezpieczeństwa kawitacji"},
        {250, 500, "Przepływ nieturbulentny", "Nie ma niebezpieczeństwa kawitacji"},
    };
    for (const Case& c : cases) {
        ZmienneObliczen z;
        z.p1 = 500;
        z.p2 = c.p2;
        z.pv = 3.17f;
        z.Rev = c.rev;
        FlowVerdicts v = flowVerdicts(z, true);
        EXPECT_EQ(v.regime, c.regime);
        EXPECT_EQ(v.cavitation, c.cavitation);
        EXPECT_EQ(z.dP, 500 - c.p2);
        EXPECT_FLOAT_EQ(z.dPmax, 298.098f);
    }
}

TEST(FlowVerdicts, WithoutTheDiametersTheRegimeIsLeftEmpty) {
    ZmienneObliczen z;
    z.p1 = 500;
    z.p2 = 200;
    z.pv = 3.17f;
    z.Rev = 50000;  // left by another state or run
    FlowVerdicts v = flowVerdicts(z, false);
    EXPECT_EQ(v.regime, "");
    EXPECT_EQ(v.cavitation, "Uwaga możliwośc wystąpienia kawitacji");
}

}  // namespace
}  // namespace duvo
