#include "common/Zaokraglij.h"

#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace duvo {
namespace {

struct RoundCase {
    X x;
    int n;
    const char* shown;
};

class ZaokraglijCases : public ::testing::TestWithParam<RoundCase> {};

TEST_P(ZaokraglijCases, RoundsHalfUpWithTheScaledValueHeldAs32Bit) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(FloatToStr(Zaokraglij(c.x, c.n)), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Values, ZaokraglijCases,
                         ::testing::Values(RoundCase{2.333, 2, "2,33"}, RoundCase{(X)2.335f, 2, "2,34"},
                                           RoundCase{2.335, 2, "2,34"}, RoundCase{0.005, 2, "0,01"},
                                           RoundCase{0.0049999, 2, "0"}, RoundCase{1.5, 0, "2"},
                                           RoundCase{2.5, 0, "3"},
                                           // The 32-bit store lifts 200.49999999 to 200.5.
                                           RoundCase{2.0049999999, 2, "2,01"},
                                           // Negative halves go up, towards zero.
                                           RoundCase{-2.335, 2, "-2,33"}, RoundCase{-1.5, 0, "-1"},
                                           RoundCase{-2.336, 2, "-2,34"}, RoundCase{1.00294, 4, "1,0029"},
                                           RoundCase{97.8947, 2, "97,89"}));

TEST(Zaokraglij64, KeepsTheScaledValueAtDoubleWidth) {
    EXPECT_EQ(Zaokraglij64(2.0049999999, 2), 2.0);
    EXPECT_EQ(Zaokraglij64(2.335, 2), 2.34);
}

TEST(ZaokraglijSkalowane, RoundsAStoredScaledValueToAWholeNumber) {
    EXPECT_EQ(ZaokraglijSkalowane(233.7f, 2), 2.34);
    EXPECT_EQ(ZaokraglijSkalowane(233.4f, 2), 2.33);
}

TEST(ZaokraglijWGore, RoundsUp) {
    EXPECT_EQ(ZaokraglijWGore((X)999.839103f, 2), 999.84);
    EXPECT_EQ(ZaokraglijWGore(998.2, 2), 998.2);
    EXPECT_EQ(ZaokraglijWGore(998.2001, 2), 998.21);
}

TEST(ZaokraglijFailure, AnInfiniteValueFailsAsAnInvalidOperation) {
    X inf = std::numeric_limits<X>::infinity();
    EXPECT_THROW(Zaokraglij(inf, 2), FpFailure);
    EXPECT_THROW(Zaokraglij(std::numeric_limits<X>::quiet_NaN(), 2), FpFailure);
}

}  // namespace
}  // namespace duvo
