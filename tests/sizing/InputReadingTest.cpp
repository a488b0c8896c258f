#include "sizing/InputReading.h"

#include <gtest/gtest.h>

#include "common/NumberText.h"

namespace duvo {
namespace {

StateInputs inputs(const char* p1, const char* p2, const char* q, const char* t) {
    StateInputs in;
    in.p1 = p1;
    in.p2 = p2;
    in.Q = q;
    in.T = t;
    in.FL = "0,9";
    in.Fd = "1";
    return in;
}

TEST(ReadInputs, ConvertsBarAndGaugeToAbsoluteKilopascals) {
    ZmienneObliczen z;
    StateInputs in = inputs("2", "1", "10", "20");
    in.p1InBar = in.p2InBar = true;
    in.gauge = true;
    readInputs(z, Tab::Water, in);
    EXPECT_EQ(z.p1, 301.3f);
    EXPECT_EQ(z.p2, 201.3f);

    in.p1InBar = in.p2InBar = in.gauge = false;
    readInputs(z, Tab::Water, in);
    EXPECT_EQ(z.p1, 2.0f);
    EXPECT_EQ(z.p2, 1.0f);
}

TEST(ReadInputs, ConvertsLitresPerMinuteAndCelsius) {
    ZmienneObliczen z;
    StateInputs in = inputs("5", "3", "100", "20");
    in.flowInLitresPerMinute = true;
    in.temperatureInCelsius = true;
    readInputs(z, Tab::Water, in);
    EXPECT_EQ(z.Q, 6.0f);
    EXPECT_EQ(z.T, 293.0f);

    in.temperatureInCelsius = false;
    readInputs(z, Tab::Water, in);
    EXPECT_EQ(z.T, 20.0f);

    // The other-liquids tab never converts T: no step there uses it.
    in.temperatureInCelsius = true;
    readInputs(z, Tab::OtherLiquids, in);
    EXPECT_EQ(z.T, 20.0f);
}

TEST(ReadInputs, ReadsTheDiametersOnlyWhenKnown) {
    ZmienneObliczen z;
    StateInputs in = inputs("5", "3", "10", "20");
    in.diametersKnown = true;
    in.d = "40";
    in.D1 = "50";
    in.D2 = "65";
    readInputs(z, Tab::Water, in);
    EXPECT_EQ(z.d, 40.0);
    EXPECT_EQ(z.D2, 65.0);

    // Unticked, the cells keep what the last computation with diameters left.
    in.diametersKnown = false;
    in.D2 = "";
    readInputs(z, Tab::OtherLiquids, in);
    EXPECT_EQ(z.D2, 65.0);
    EXPECT_EQ(z.FL, 0.9f);
}

TEST(ReadInputs, ATextThatIsNotANumberFails) {
    ZmienneObliczen z;
    for (const char* bad : {"", "1,2,3", "abc"}) {
        StateInputs in = inputs("5", bad, "10", "20");
        EXPECT_THROW(readInputs(z, Tab::Water, in), EConvertError) << bad;
    }
    // Without the diameters known their texts are not read.
    StateInputs in = inputs("5", "3", "10", "20");
    EXPECT_NO_THROW(readInputs(z, Tab::Water, in));
}

TEST(InletAboveOutlet, RejectsEqualAndLowerInletPressure) {
    EXPECT_TRUE(inletAboveOutlet("5", "3"));
    EXPECT_FALSE(inletAboveOutlet("3", "3"));
    EXPECT_FALSE(inletAboveOutlet("3", "5"));
    // Compared as 32-bit floats: these two texts are one float.
    EXPECT_FALSE(inletAboveOutlet("1,00000001", "1"));
    EXPECT_THROW(inletAboveOutlet("5", ""), EConvertError);
}

TEST(ReadLiquidProperties, UsesTheTypedValuesAndFormsFF) {
    ZmienneObliczen z;
    readLiquidProperties(z, {"10", "850,5", "5", "3000"});
    EXPECT_EQ(z.pv, 10.0f);
    EXPECT_EQ(z.rho, 850.5f);
    EXPECT_EQ(z.nu, static_cast<float>(1e-6L * 5.0f));
    EXPECT_EQ(z.pc, 3000.0f);
    // FF = 0.96 − 0.28·√(10/3000)
    EXPECT_EQ(z.FF, 0.943834185600280762f);
}

}  // namespace
}  // namespace duvo
