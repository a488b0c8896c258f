#include "sizing/NoiseEstimate.h"

#include <gtest/gtest.h>

#include "common/NumberText.h"
#include "support/MathReports.h"

// The levels were checked with an independent model of the estimate in Python
// (mpmath at a 64-bit mantissa for the 80-bit sums, each stored value rounded
// to its 24- or 53-bit cell), which also reproduces the intermediate values of
// the worked examples (Lw 80,47 / 104,70 / 101,21, ΔLc 21,22, Ls 66,66).

namespace duvo {
namespace {

// The worked example: 500 → 300 kPa, 20 m3/h, pv 2,34, FL 0,9, FF 0,957,
// D2 50 mm, density 998,2, wall 4 mm.
ZmienneObliczen example(float p2, float fl = 0.9f) {
    ZmienneObliczen z;
    z.p1 = 500;
    z.p2 = p2;
    z.Q = 20;
    z.pv = 2.34f;
    z.FL = fl;
    z.FF = 0.957f;
    z.D2 = 50;
    return z;
}

TEST(NoiseLevel, WorkedExamples) {
    struct Case {
        const char* name;
        ZmienneObliczen z;
        const char* level;
        float xF;
    };
    ZmienneObliczen halfRatio = example(250);
    halfRatio.pv = 0;
    ZmienneObliczen noOutletPipe = example(300);
    noOutletPipe.D2 = 0;
    const Case cases[] = {
        {"plain", example(300), "54,21", 0.401880800724029541f},
        {"cavitating, below the noise limit", example(100), "78,45", 0.803761601448059082f},
        {"cavitating, capped at the noise limit", example(100, 0.6f), "74,96", 0.803761601448059082f},
        // xF = 0.5 is cavitating with ΔLc = 0.
        {"xF exactly 0.5", halfRatio, "55,18", 0.5f},
        {"D2 of 0", noOutletPipe, "40,65", 0.401880800724029541f},
    };
    for (const Case& c : cases) {
        MathReports reports;
        ZmienneObliczen z = c.z;
        EXPECT_EQ(noiseLevel(z, "4", "998,2"), c.level) << c.name;
        EXPECT_EQ(z.xF, c.xF) << c.name;
        EXPECT_TRUE(reports.texts.empty()) << c.name;
    }
}

TEST(NoiseLevel, TheNoiseLimitCapsThePressureDrop) {
    ZmienneObliczen z = example(100, 0.6f);
    noiseLevel(z, "4", "998,2");
    // (500 − 0,957·2,34)·0,36·1000 < 400000 Pa
    EXPECT_EQ(z.dP, z.dPmax);
    EXPECT_LT(z.dPmax, 400000.0f);

    ZmienneObliczen wide = example(100);
    noiseLevel(wide, "4", "998,2");
    EXPECT_EQ(wide.dP, 400000.0f);
}

TEST(NoiseLevel, FlashingFlowFormsNoLevelAndNoMathErrors) {
    struct Case {
        const char* name;
        float p2;
        float pv;
    };
    const Case cases[] = {
        {"p1 equal to pv", 300, 500},
        {"p1 below pv", 300, 520},
        {"xF of 1: p2 equal to pv", 100, 100},
        {"xF above 1: p2 below pv", 100, 150},
    };
    for (const Case& c : cases) {
        MathReports reports;
        ZmienneObliczen z = example(c.p2);
        z.pv = c.pv;
        EXPECT_EQ(noiseLevel(z, "4", "998,2"), "") << c.name;
        EXPECT_TRUE(reports.texts.empty()) << c.name;
    }
}

TEST(NoiseLevel, ADensityOrWallThicknessOfZeroStillFails) {
    {
        MathReports reports;
        ZmienneObliczen z = example(300);
        EXPECT_THROW(noiseLevel(z, "4", "0"), FpFailure);
        EXPECT_EQ(reports.texts.front(), "log10: SING error");
    }
    ZmienneObliczen z = example(300);
    z.D2 = 0;
    EXPECT_THROW(noiseLevel(z, "0", "998,2"), FpFailure);
    EXPECT_THROW(noiseLevel(z, "4", "998,2 kg"), EConvertError);
}

}  // namespace
}  // namespace duvo
