// A liquid's row as an operating state receives it: each text read as a
// 32-bit value and rounded half up, the viscosity to 3 decimals and the
// others to 2; nothing comes out when one text is not a number.
#include <gtest/gtest.h>

#include "common/NumberText.h"
#include "sizing_form/LiquidProperties.h"

namespace duvo {
namespace {

struct Row {
    LiquidRow row;
    LiquidProperties expected;
};

TEST(LiquidProperties, RoundsEachPropertyHalfUp) {
    // Expected by hand: x as a 32-bit value, x * 10^n stored as 32-bit,
    // floor plus one from half a unit on.
    const Row rows[] = {
        {{"998,2", "20", "1,004", "2,34", "22120"}, {"998,2", "20", "1,004", "2,34", "22120"}},
        {{"1000,125", "20", "0,12345", "2,339", "22064"}, {"1000,13", "20", "0,123", "2,34", "22064"}},
        {{"12,345", "-5,555", "1,0045", "0,005", "0,004"}, {"12,35", "-5,55", "1,005", "0,01", "0"}},
        {{"789,3", "80,125", "0,0005", "5,87", "6148,999"}, {"789,3", "80,13", "0,001", "5,87", "6149"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row.gestosc + " " + r.row.temperatura + " " + r.row.lepkosc);
        LiquidProperties p = liquidProperties(r.row);
        EXPECT_EQ(p.rho, r.expected.rho);
        EXPECT_EQ(p.T, r.expected.T);
        EXPECT_EQ(p.nu, r.expected.nu);
        EXPECT_EQ(p.pv, r.expected.pv);
        EXPECT_EQ(p.pc, r.expected.pc);
    }
}

TEST(LiquidProperties, FailsOnAnyTextThatIsNotANumber) {
    const LiquidRow good{"998,2", "20", "1,004", "2,34", "22120"};
    struct Bad {
        std::string LiquidRow::*field;
        const char* text;
    };
    const Bad bad[] = {
        {&LiquidRow::gestosc, ""}, {&LiquidRow::temperatura, "abc"}, {&LiquidRow::lepkosc, ""},
        {&LiquidRow::cos, ","},    {&LiquidRow::cos1, "1.5"},
    };
    for (const Bad& b : bad) {
        LiquidRow row = good;
        row.*b.field = b.text;
        SCOPED_TRACE(b.text);
        try {
            liquidProperties(row);
            ADD_FAILURE() << "no failure";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(b.text) + "' is not a valid floating point value");
        }
    }
}

}  // namespace
}  // namespace duvo
