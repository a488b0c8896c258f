#include "sizing/ParameterCheck.h"

#include <gtest/gtest.h>

#include "common/NumberText.h"

namespace duvo {
namespace {

TEST(DesignPressureDrop, IsTheDifferenceOfThePressuresAsTyped) {
    struct Case {
        const char* p1;
        const char* p2;
        const char* dp;
    };
    const Case cases[] = {
        {"5,5", "2,5", "3"},   {"5,9", "2,1", "3,8"},         {"2,9", "1,1", "1,8"},
        {"500", "200", "300"}, {"300,3", "101,3", "199"},     {"-0,5", "-2,5", "2"},
        {"1", "1,5", "-0,5"},  {"1E12", "1", "999999999999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(designPressureDrop(c.p1, c.p2), c.dp) << c.p1 << " - " << c.p2;
    }
    EXPECT_THROW(designPressureDrop("", "1"), EConvertError);
    EXPECT_THROW(designPressureDrop("1", "1,,2"), EConvertError);
}

TEST(RegulationCondition, EachStateHasItsBounds) {
    struct Case {
        State state;
        const char* kvs;
        const char* kv;
        bool met;
    };
    const Case cases[] = {
        {State::Nominal, "10", "10", false},
        {State::Nominal, "10", "8", true},
        {State::Minimal, "5", "10", true},
        // 8/10 held as a float lies above the double 0.8.
        {State::Maximal, "8", "10", true},
        {State::Maximal, "7", "10", false},
        {State::Nominal, "50", "1", false},
        {State::Minimal, "50", "1", false},
        {State::Maximal, "50", "1", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(regulationConditionMet(c.state, c.kvs, c.kv), c.met) << c.kvs << "/" << c.kv;
    }
    EXPECT_EQ(regulationConditionText(true), "Spełniony jest warunek regulacji charakterystyki zaworu");
    EXPECT_EQ(regulationConditionText(false), "Warunek regulacji charakterystyki zaworu nie jest spełniony");
    EXPECT_THROW(regulationConditionMet(State::Nominal, "", "1"), EConvertError);
    EXPECT_THROW(regulationConditionMet(State::Nominal, "10", "0"), FpFailure);
}

TEST(ValvePressureDrop, InTheUnitTyped) {
    struct Case {
        const char* rho;
        const char* q;
        bool litresPerMinute;
        bool bar;
        const char* kvs;
        const char* p1;
        const char* p2;
        const char* dpV;
        const char* outlet;
    };
    const Case cases[] = {
        {"1000", "10", false, false, "10", "500", "300", "100", "400"},
        {"1000", "10", false, true, "10", "5", "3", "1", "4"},
        {"1000", "10", true, false, "10", "500", "300", "0,36", "499,64"},
        {"1234,5", "10", false, false, "10", "500", "300", "123,45", "376,55"},
    };
    for (const Case& c : cases) {
        ValvePressureDrop r = valvePressureDrop({c.rho, c.q, c.kvs, c.p1, c.p2, c.litresPerMinute, c.bar});
        EXPECT_EQ(r.dpVText, c.dpV);
        EXPECT_EQ(r.outletText, c.outlet);
    }
    EXPECT_THROW(valvePressureDrop({"1000", "10", "0", "5", "3", false, false}), FpFailure);
}

TEST(ValveAuthority, TheFormulaFollowsTheKindsPosition) {
    std::optional<Authority> first = valveAuthority(1, "100", "0,5", "200");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "0,25");
    EXPECT_EQ(first->verdict, "Autorytet zaworu nie miesci sie w granicach 0,25-0,7");

    std::optional<Authority> second = valveAuthority(2, "100", "0,5", "200");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text, "0,33");
    EXPECT_EQ(second->verdict, "Autorytet zaworu miesci sie w granicach 0,25-0,7");

    EXPECT_FALSE(valveAuthority(0, "100", "0,5", "200"));
    EXPECT_FALSE(valveAuthority(3, "100", "0,5", "200"));
    EXPECT_THROW(valveAuthority(1, "100", "0,5", "0"), FpFailure);
    EXPECT_THROW(valveAuthority(2, "100", "0", "200"), FpFailure);
}

}  // namespace
}  // namespace duvo
