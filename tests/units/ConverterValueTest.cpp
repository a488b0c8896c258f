// How the converters read a value: the program's numbers, and a decimal comma
// without digits as 0, which the sizing window refuses.
#include <gtest/gtest.h>

#include <string>

#include "common/NumberText.h"
#include "common/Precision.h"
#include "units/ConverterValue.h"

namespace duvo {
namespace {

TEST(ConverterValue, ReadsTheProgramsNumbersAndACommaWithoutDigits) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {",", 0},      {"1,", 1},    {",5", 0.5}, {"007", 7},
        {"2,50", 2.5}, {"-40", -40}, {"-,", 0},   {" 3,25 ", 3.25},
        {"1E3", 1000}, {",E2", 0},   {"0", 0},    {"123456789012", 123456789012.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(converterValue(c.text), c.value);
    }
}

TEST(ConverterValue, ALoneCommaIsStillNoNumberForTheSizingWindow) {
    X value = 0;
    EXPECT_FALSE(TryStrToFloat(",", value));
    EXPECT_EQ(converterValue(","), 0);
}

TEST(ConverterValue, AnythingElseIsRefusedWithTheTextInTheMessage) {
    const std::string letters(5000, 'x');
    for (const std::string& text :
         {std::string(",,"), std::string("1,2,"), std::string("1.5"), std::string("abc"), std::string(""),
          std::string("-"), std::string(", ,"), std::string("1 ,"), std::string("E,"), letters}) {
        SCOPED_TRACE(text.substr(0, 10));
        try {
            converterValue(text);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.what(), "'" + text + "' is not a valid floating point value");
        }
    }
}

TEST(ConverterValue, ANumberBeyondADoubleFails) {
    EXPECT_THROW(converterValue("1E400"), FpFailure);
    EXPECT_THROW(converterValue(std::string(400, '9')), FpFailure);
    EXPECT_THROW(converterValue(std::string(6000, '9')), EConvertError);
}

}  // namespace
}  // namespace duvo
