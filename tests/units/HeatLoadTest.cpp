// A heat load gives a flow only with a temperature drop above 0; a drop of 0
// is a division by zero, a value or drop that is no number is refused.
#include <gtest/gtest.h>

#include <string>

#include "common/NumberText.h"
#include "common/Precision.h"
#include "units/FlowUnits.h"

namespace duvo {
namespace {

std::string heat(const char* load, const char* drop) {
    return flowResult(ConverterInput{load, kHeatLoad, 0, drop});
}

TEST(HeatLoad, NoResultWithoutAValueOrADropOrWithADropBelowZero) {
    EXPECT_EQ(heat("", "5"), "");
    EXPECT_EQ(heat("10", ""), "");
    EXPECT_EQ(heat("1", "-5"), "");
    EXPECT_EQ(heat("", "-5"), "");
}

TEST(HeatLoad, ADropOfZeroIsADivisionByZero) {
    struct Case {
        const char* load;
        const char* drop;
        const char* message;
    } cases[] = {
        {"10", "0", kDivisionByZero},  {"10", ",", kDivisionByZero},  {"10", "-0", kDivisionByZero},
        {"0", "0", kInvalidOperation}, {",", ",", kInvalidOperation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.load) + " / " + c.drop);
        try {
            heat(c.load, c.drop);
            ADD_FAILURE() << "gave a result";
        } catch (const FpFailure& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(HeatLoad, AValueOrDropThatIsNoNumberIsRefused) {
    EXPECT_THROW(heat("1,2,", "5"), EConvertError);
    EXPECT_THROW(heat("10", "2.5"), EConvertError);
    EXPECT_THROW(heat("10", "abc"), EConvertError);
}

TEST(HeatLoad, AFlowTooLargeForADoubleFails) {
    EXPECT_THROW(heat("1E300", "1E-300"), FpFailure);
}

}  // namespace
}  // namespace duvo
