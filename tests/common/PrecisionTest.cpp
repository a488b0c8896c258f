#include "common/Precision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "common/MathFunctions.h"

namespace duvo {
namespace {

constexpr X kInf = std::numeric_limits<X>::infinity();
constexpr X kNaN = std::numeric_limits<X>::quiet_NaN();

std::string failureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const FpFailure& e) {
        return e.what();
    }
    return "";
}

TEST(Precision, StoresFailOnlyWhenAFiniteValueBecomesInfinite) {
    EXPECT_EQ(failureOf([] { st32(1e39L); }), kOverflow);
    EXPECT_EQ(failureOf([] { st64(1e309L); }), kOverflow);
    EXPECT_EQ(st64(1e39L), 1e39);
    EXPECT_EQ(st32(kInf), std::numeric_limits<float>::infinity());
    EXPECT_EQ(st32(1e-50L), 0.0f);
}

TEST(Precision, ArithmeticFailsLikeTheUnmaskedRuntime) {
    EXPECT_EQ(failureOf([] { fdiv(1, 0); }), kDivisionByZero);
    EXPECT_EQ(failureOf([] { fdiv(0, 0); }), kInvalidOperation);
    EXPECT_EQ(failureOf([] { fdiv(kInf, kInf); }), kInvalidOperation);
    EXPECT_EQ(failureOf([] { fsub(kInf, kInf); }), kInvalidOperation);
    EXPECT_EQ(failureOf([] { fadd(kInf, -kInf); }), kInvalidOperation);
    EXPECT_EQ(failureOf([] { fmul(0, kInf); }), kInvalidOperation);
    EXPECT_EQ(failureOf([] { fmul(1e4000L, 1e4000L); }), kOverflow);
    EXPECT_EQ(fdiv(1, 4), 0.25L);
    EXPECT_EQ(fsub(kInf, 1), kInf);
}

TEST(Precision, EveryComparisonWithANaNFails) {
    for (auto compare : {flt, fle, fgt, fge, feq, fne}) {
        EXPECT_EQ(failureOf([&] { compare(kNaN, 1); }), kInvalidOperation);
        EXPECT_EQ(failureOf([&] { compare(1, kNaN); }), kInvalidOperation);
    }
    EXPECT_TRUE(flt(1, 2));
    EXPECT_TRUE(fge(2, 2));
}

TEST(Precision, ExtendedIntermediatesDifferFromSinglePrecisionArithmetic) {
    volatile float a = 1.000244140625f;  // 1 + 2^-12
    volatile float c = -1.0f;
    float single = a * a + c;
    float extended = st32((X)a * (X)a + (X)c);
    EXPECT_NE(single, extended);
    EXPECT_EQ(extended, 0.00048828125f + 5.9604644775390625e-08f);
}

class MathErrors : public ::testing::Test {
protected:
    void SetUp() override {
        setMathErrorReporter([this](const std::string& text) { reports.push_back(text); });
    }
    void TearDown() override { setMathErrorReporter(nullptr); }
    std::vector<std::string> reports;
};

TEST_F(MathErrors, ReportTheFunctionAndKindAndReturnTheRuntimeDefault) {
    EXPECT_TRUE(std::isnan(m_sqrt(-1)));
    EXPECT_EQ(m_log10(0), -kInf);
    EXPECT_EQ(m_exp(1000), kInf);
    EXPECT_EQ(m_pow(10, std::numeric_limits<double>::quiet_NaN()), kInf);
    EXPECT_EQ(m_log10(std::numeric_limits<double>::infinity()), kInf);
    EXPECT_TRUE(std::isnan(m_pow(-8, 0.8)));
    EXPECT_TRUE(std::isnan(m_log(-1)));
    EXPECT_EQ(m_pow(0, -1), kInf);
    EXPECT_EQ(reports,
              (std::vector<std::string>{"sqrt: DOMAIN error", "log10: SING error", "exp: OVERFLOW error",
                                        "pow: OVERFLOW error", "log10: OVERFLOW error", "pow: DOMAIN error",
                                        "log: DOMAIN error", "pow: SING error"}));
}

TEST_F(MathErrors, UnderflowGivesZeroSilently) {
    EXPECT_EQ(m_exp(-1000), 0);
    EXPECT_EQ(m_pow(10, -400), 0);
    EXPECT_EQ(m_sqrt(4), 2);
    EXPECT_NEAR((double)m_log10(1000), 3.0, 1e-15);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace duvo
