#include "sizing/WaterProperties.h"

#include <gtest/gtest.h>

#include "common/NumberText.h"
#include "support/MathReports.h"

namespace duvo {
namespace {

struct WaterCase {
    const char* celsius;
    float p1;  // kPa absolute
    const char* pv;
    const char* rho;
    const char* nu;
};

WaterPropertyTexts compute(ZmienneObliczen& z, const char* celsius, float p1) {
    z.T = st32(fadd(StrToFloat(celsius), (X)273.0f));
    z.p1 = p1;
    WaterPropertyTexts out;
    waterProperties(z, out);
    return out;
}

class WaterProperties : public ::testing::TestWithParam<WaterCase> {};

// The first five rows are the worked examples; the others sit on both sides of
// a range bound (density at 15, 37, 45, 60 °C and 4/4.1, viscosity at 5/5.1,
// 10 and 20 °C) and differ from what the neighbouring row would give. All were
// checked with an independent model in Python (mpmath at a 64-bit mantissa for
// the 80-bit intermediates, every store rounded to its 24- or 53-bit width).
TEST_P(WaterProperties, ShowsTheFourRoundedProperties) {
    const WaterCase& c = GetParam();
    ZmienneObliczen z;
    WaterPropertyTexts out = compute(z, c.celsius, c.p1);
    EXPECT_EQ(out.pc, "22120");
    EXPECT_EQ(out.pv, c.pv);
    EXPECT_EQ(out.rho, c.rho);
    EXPECT_EQ(out.nu, c.nu);
    // The working quantities are the shown values.
    EXPECT_EQ(z.pc, 22120.0f);
    EXPECT_EQ(z.pv, st32(StrToFloat(c.pv)));
    EXPECT_EQ(z.rho, st32(StrToFloat(c.rho)));
    EXPECT_EQ(z.nu, st32(fmul(1e-6L, StrToFloat(c.nu))));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, WaterProperties,
    ::testing::Values(
        WaterCase{"20", 100, "2,33", "998,21", "1,0029"}, WaterCase{"20", 500, "2,33", "998,44", "1,0027"},
        WaterCase{"3", 300, "0,76", "1000,12", "1,6273"}, WaterCase{"0", 101.3f, "0,61", "999,89", "1,7914"},
        WaterCase{"80", 1000, "47,26", "972,22", "0,3646"}, WaterCase{"15", 100, "1,7", "999,1", "1,1403"},
        WaterCase{"37", 100, "6,26", "993,33", "0,6968"}, WaterCase{"45", 100, "9,55", "990,2", "0,6029"},
        WaterCase{"60", 100, "19,85", "983,2", "0,475"}, WaterCase{"4", 100, "0,81", "999,98", "1,5729"},
        WaterCase{"4,1", 100, "0,82", "999,98", "1,5675"}, WaterCase{"5", 100, "0,87", "999,97", "1,5183"},
        WaterCase{"5,1", 100, "0,88", "999,97", "1,514"}, WaterCase{"10", 100, "1,23", "999,7", "1,3063"}));

TEST(WaterPropertiesSteps, FormsFFFromTheRoundedVapourPressure) {
    ZmienneObliczen z;
    compute(z, "20", 500);
    EXPECT_EQ(z.t, 20.0f);
    // 0.96 − 0.28·√(2.33/22120), with pv the 32-bit value of 2,33
    EXPECT_EQ(z.FF, 0.957126259803771973f);
    // The rounding cell ends with the shown viscosity.
    EXPECT_EQ(FloatToStr(z.zaokr), "1,0027");
}

TEST(WaterPropertiesSteps, ATemperatureAtOrBelowMinus237FailsWithoutMathErrors) {
    MathReports reports;
    ZmienneObliczen z;
    z.T = 36.0f;  // K, from a sizing case: t = −237 °C
    z.p1 = 300;
    WaterPropertyTexts out;
    EXPECT_THROW(waterProperties(z, out), FpFailure);
    EXPECT_TRUE(reports.texts.empty());
    // The critical pressure was shown before the failure.
    EXPECT_EQ(out.pc, "22120");
    EXPECT_EQ(out.pv, "");

    z.T = 20.0f;
    EXPECT_THROW(waterProperties(z, out), FpFailure);
    EXPECT_TRUE(reports.texts.empty());

    // One degree warmer the formula has a value (its power of ten underflows to 0).
    z.T = 37.0f;
    EXPECT_NO_THROW(waterProperties(z, out));
    EXPECT_EQ(out.pv, "0");
}

}  // namespace
}  // namespace duvo
