// The boiling curve of water that bounds the temperature inputs, the limit
// texts in both units, and the check of the three temperatures.
#include <gtest/gtest.h>

#include "common/NumberText.h"
#include "sizing_form/TemperatureLimits.h"

namespace duvo {
namespace {

struct BoilingRow {
    double kPa;
    std::optional<double> celsius;
};

TEST(TempWrzenia, FollowsTheCurvePieceByPiece) {
    const BoilingRow rows[] = {
        {-5, std::nullopt}, {0, std::nullopt}, {0.5, 0.0},  // the first piece is negative there
        {1, 6.8},           {10, 45.8},                     // the first piece, not the second (45,9)
        {10.001, 45.9},     {100, 99.7},       {101.3, 100.1},  {300, 133.6},  {300.1, 133.5},
        {1000, 180.0},      {1500, 198.4},     {1500.1, 200.0}, {1600, 200.0}, {99999, 200.0},
    };
    for (const BoilingRow& r : rows) {
        SCOPED_TRACE(r.kPa);
        std::optional<double> t = TempWrzenia(r.kPa);
        ASSERT_EQ(t.has_value(), r.celsius.has_value());
        if (t) {
            EXPECT_EQ(FloatToStr(*t), FloatToStr(*r.celsius));
        }
    }
}

struct LimitRow {
    const char* p1;
    bool bar;
    const char* celsius;
    const char* kelvin;
};

TEST(UpperTemperatureLimit, ReadsTheNominalInletPressureInItsUnit) {
    const LimitRow rows[] = {
        {"1", true, "99,7", "372,7"},  {"100", false, "99,7", "372,7"}, {"15", true, "198,4", "471,4"},
        {"16", true, "200", "473"},    {"10", false, "45,8", "318,8"},  {"0,5", false, "0", "273"},
        {"1000", false, "180", "453"}, {" 2 ", true, "120,3", "393,3"},
    };
    for (const LimitRow& r : rows) {
        SCOPED_TRACE(std::string(r.p1) + (r.bar ? " bar" : " kPa"));
        std::optional<double> t = upperTemperatureLimit(r.p1, r.bar);
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(upperLimitText(*t, false), r.celsius);
        EXPECT_EQ(upperLimitText(*t, true), r.kelvin);
    }
    EXPECT_FALSE(upperTemperatureLimit("0", true).has_value());
    EXPECT_EQ(lowerLimitText(false), "+5");
    EXPECT_EQ(lowerLimitText(true), "+278");
}

TEST(UpperTemperatureLimit, ATextThatIsNotANumberFails) {
    for (const char* p1 : {",", ",,5", "1,,", " "}) {
        SCOPED_TRACE(p1);
        try {
            upperTemperatureLimit(p1, false);
            ADD_FAILURE() << "no failure";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(p1) + "' is not a valid floating point value");
        }
    }
}

struct CheckRow {
    const char* min;
    const char* max;
    std::array<std::string, 3> temperatures;  // nominal, minimal, maximal
    bool outside;
    int notNumbers;
};

TEST(WaterTemperatureCheck, HoldsEveryStateToTheNominalRange) {
    const CheckRow rows[] = {
        {"+5", "99,7", {"5", "", ""}, false, 0},
        {"+5", "99,7", {"99,7", "", ""}, false, 0},
        {"+5", "99,7", {"4", "", ""}, true, 0},
        {"+5", "99,7", {"100", "", ""}, true, 0},
        {"+5", "99,7", {"-5", "", ""}, true, 0},
        {"+5", "99,7", {"20", "120", ""}, true, 0},  // minimal state, ticked or not
        {"+5", "99,7", {"20", "", "99,8"}, true, 0},
        {"+5", "99,7", {"5-", "", ""}, true, 1},  // counts as 0
        {"+5", "99,7", {"5-", ",,", "20"}, true, 2},
        {"+278", "372,7", {"300", "278", "372,7"}, false, 0},
        {"+278", "372,7", {"20", "", ""}, true, 0},
        {"+5", "0", {"", "", "3"}, true, 0},  // an empty field fails a limit below 5 as well
        {"+5", "110", {"110", "", ""}, false, 0},
    };
    for (const CheckRow& r : rows) {
        SCOPED_TRACE(r.temperatures[0] + "|" + r.temperatures[1] + "|" + r.temperatures[2] + " in " + r.min +
                     ".." + r.max);
        TemperatureVerdict v = checkWaterTemperatures(r.min, r.max, r.temperatures);
        EXPECT_EQ(v.outside, r.outside);
        EXPECT_EQ(v.notNumbers, r.notNumbers);
    }
}

TEST(OtherLiquidsTemperatureCheck, HasOnlyAnUpperLimit) {
    const CheckRow rows[] = {
        {"", "99,7", {"150", "", ""}, true, 0},   {"", "99,7", {"-20", "", ""}, false, 0},
        {"", "99,7", {"", "", "99,7"}, false, 0}, {"", "99,7", {"", "99,8", ""}, true, 0},
        {"", "99,7", {"1-", "", ""}, false, 1},   {"", "0", {"", "", "-1"}, false, 0},
    };
    for (const CheckRow& r : rows) {
        SCOPED_TRACE(r.temperatures[0] + "|" + r.temperatures[1] + "|" + r.temperatures[2]);
        TemperatureVerdict v = checkOtherLiquidsTemperatures(r.max, r.temperatures);
        EXPECT_EQ(v.outside, r.outside);
        EXPECT_EQ(v.notNumbers, r.notNumbers);
    }
}

}  // namespace
}  // namespace duvo
