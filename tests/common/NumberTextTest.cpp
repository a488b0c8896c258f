#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "support/DesktopLocale.h"

namespace duvo {
namespace {

struct ShowCase {
    X value;
    const char* text;
};

class FloatToStrCases : public ::testing::TestWithParam<ShowCase> {};

TEST_P(FloatToStrCases, WritesTheGeneralFormatWithTheDecimalComma) {
    EXPECT_EQ(FloatToStr(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FloatToStrCases,
    ::testing::Values(ShowCase{(X)2.33f, "2,32999992370605"}, ShowCase{99.60000000000001, "99,6"},
                      ShowCase{372.7, "372,7"}, ShowCase{200, "200"}, ShowCase{1.5e-5, "1,5E-5"},
                      ShowCase{1e20, "1E20"}, ShowCase{0.0001, "0,0001"}, ShowCase{0.00001, "1E-5"},
                      ShowCase{-10, "-10"}, ShowCase{0, "0"}, ShowCase{-0.25, "-0,25"},
                      ShowCase{123456789012345.0, "123456789012345"},
                      ShowCase{1234567890123456.0, "1,23456789012346E15"},
                      ShowCase{0.999999999999999999L, "1"}, ShowCase{22120, "22120"}, ShowCase{1e-6L, "1E-6"},
                      ShowCase{std::numeric_limits<X>::quiet_NaN(), "NAN"},
                      ShowCase{std::numeric_limits<X>::infinity(), "INF"},
                      ShowCase{-std::numeric_limits<X>::infinity(), "-INF"}));

struct ReadCase {
    const char* text;
    X value;
};

class StrToFloatAccepts : public ::testing::TestWithParam<ReadCase> {};

TEST_P(StrToFloatAccepts, ReadsTheNumber) {
    EXPECT_EQ(StrToFloat(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Values, StrToFloatAccepts,
                         ::testing::Values(ReadCase{"12,5", 12.5L}, ReadCase{" 7 ", 7}, ReadCase{"+5", 5},
                                           ReadCase{"-10", -10}, ReadCase{"+278", 278}, ReadCase{"1E3", 1000},
                                           ReadCase{"2,5e-1", 0.25L}, ReadCase{",5", 0.5L}, ReadCase{"5,", 5},
                                           ReadCase{"0,1", 0.1L}));

class StrToFloatRejects : public ::testing::TestWithParam<const char*> {};

TEST_P(StrToFloatRejects, FailsWithTheConversionMessage) {
    std::string text = GetParam();
    try {
        StrToFloat(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid floating point value");
    }
    X untouched = 42;
    EXPECT_FALSE(TryStrToFloat(text, untouched));
    EXPECT_EQ(untouched, 42);
}

INSTANTIATE_TEST_SUITE_P(Values, StrToFloatRejects,
                         ::testing::Values("", "   ", ",", "1,2,3", "5-", "1.5", "E5", "1E", "--1", "1 2",
                                           "1E99999"));

TEST(NumberText, ShownNumbersReadBackToTheSameText) {
    for (X v : {(X)2.33f, (X)998.21, (X)0.0001, (X)1.5e-5, (X)-273.15}) {
        std::string shown = FloatToStr(v);
        EXPECT_EQ(FloatToStr(StrToFloat(shown)), shown);
    }
}

// A desktop's locale, as Qt gives it to the process: the Polish one, whose
// decimal point is a comma, and one whose decimal point is two bytes long.
class UnderDesktopLocale : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!locale_.set()) {
            GTEST_SKIP() << "the locale " << GetParam()
                         << " is not generated (scripts/install-deps tests makes it)";
        }
    }

private:
    test::DesktopLocale locale_{GetParam()};
};

TEST_P(UnderDesktopLocale, NumbersReadAndShowAsUnderC) {
    X value = 42;
    EXPECT_FALSE(TryStrToFloat("1,5E5000", value)) << "a number too large for the program";
    EXPECT_TRUE(TryStrToFloat("2,5E-5000", value)) << "a number too small for the program";
    EXPECT_EQ(value, 0);
    for (const ReadCase& c : {ReadCase{"12,5", 12.5L}, ReadCase{"0,1", 0.1L},
                              ReadCase{"1234567,8901234567890123", 1234567.8901234567890123L}}) {
        EXPECT_EQ(StrToFloat(c.text), c.value) << c.text;
    }
    for (const ShowCase& c : {ShowCase{1e20, "1E20"}, ShowCase{1.0L / 3, "0,333333333333333"},
                              ShowCase{-2.5e-300L, "-2,5E-300"}, ShowCase{0.1L, "0,1"}}) {
        EXPECT_EQ(FloatToStr(c.value), c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, UnderDesktopLocale, ::testing::Values("pl_PL.UTF-8", "ps_AF.UTF-8"),
                         [](const auto& info) { return std::string(info.param).substr(0, 5); });

}  // namespace
}  // namespace duvo
