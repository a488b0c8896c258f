#include "case_file/DoborRec.h"

#include <gtest/gtest.h>

#include <string>

namespace duvo {
namespace {

// A record of zeros with texts placed by hand at the offsets of the layout.
class Bytes {
public:
    Bytes& at(std::size_t offset, const std::string& cp1250) {
        bytes_.replace(offset, cp1250.size(), cp1250);
        return *this;
    }
    const std::string& str() const { return bytes_; }

private:
    std::string bytes_ = std::string(kDoborRecBytes, '\0');
};

std::string bytesOf(const DoborRec& rec) {
    return std::string(rec.data(), rec.size());
}

SizingCase knownCase() {
    SizingCase c;
    c.states[0] = {"12,55", "3", "10", "20"};
    c.states[1] = {"8", "2", "", "15"};
    c.states[2] = {"", "", "", ""};
    c.p1Unit = "kPa";
    c.p2Unit = "kPa";
    c.flowUnit = "m3/h";
    c.temperatureUnit = "*C";
    c.valveType = "Zawór grzybkowy";
    c.d = "50";
    c.D1 = "65";
    c.D2 = "80";
    c.wallThickness = "4";
    c.kind = "Przelotowy";
    c.FL = "0,9";
    c.Fd = "1";
    c.designAuthority = "0,5";
    return c;
}

TEST(DoborRec, AKnownCaseGivesItsBytesAtTheLayoutsOffsets) {
    Bytes expected;
    expected.at(0, "12,55").at(5, "3").at(10, "10").at(15, "20");
    expected.at(20, "8").at(25, "2").at(35, "15");
    expected.at(60, "kPa").at(65, "kPa").at(70, "m3/h").at(75, "*C");
    expected.at(80, "Zaw\xF3r grzybkowy");
    expected.at(280, "50").at(285, "65").at(290, "80").at(295, "4");
    expected.at(300, "Przelotowy").at(320, "0,9").at(325, "1").at(330, "0,5");

    DoborRec rec = packCase(knownCase());
    EXPECT_EQ(bytesOf(rec), expected.str());

    SizingCase back = unpackCase(rec);
    SizingCase c = knownCase();
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_EQ(back.states[s].p1, c.states[s].p1);
        EXPECT_EQ(back.states[s].p2, c.states[s].p2);
        EXPECT_EQ(back.states[s].Q, c.states[s].Q);
        EXPECT_EQ(back.states[s].T, c.states[s].T);
    }
    EXPECT_EQ(back.valveType, "Zawór grzybkowy");
    EXPECT_EQ(back.temperatureUnit, "*C");
    EXPECT_EQ(back.kind, "Przelotowy");
    EXPECT_EQ(back.designAuthority, "0,5");
}

TEST(DoborRec, EveryFieldTakesATextOfItsWholeWidthAndNothingPastIt) {
    SizingCase c;
    std::string digit = "1";
    auto five = [&digit] {
        std::string text(5, digit[0]);
        digit[0] = digit[0] == '9' ? '1' : static_cast<char>(digit[0] + 1);
        return text;
    };
    for (CaseState& s : c.states) {
        s = {five(), five(), five(), five()};
    }
    c.p1Unit = five();
    c.p2Unit = five();
    c.flowUnit = five();
    c.temperatureUnit = five();
    c.valveType = std::string(200, 'T');
    c.d = five();
    c.D1 = five();
    c.D2 = five();
    c.wallThickness = five();
    c.kind = std::string(20, 'K');
    c.FL = "0,876";
    c.Fd = "0,543";
    c.designAuthority = "0,333";

    DoborRec rec = packCase(c);
    std::string bytes = bytesOf(rec);
    EXPECT_EQ(bytes.find('\0'), std::string::npos);
    EXPECT_EQ(bytes.substr(0, 10), "1111122222");
    EXPECT_EQ(bytes.substr(275, 10), std::string(5, 'T') + "88888");
    EXPECT_EQ(bytes.substr(300, 35), std::string(20, 'K') + "0,8760,5430,333");

    SizingCase back = unpackCase(rec);
    EXPECT_EQ(back.states[2].T, "33333");
    EXPECT_EQ(back.temperatureUnit, "77777");
    EXPECT_EQ(back.valveType, std::string(200, 'T'));
    EXPECT_EQ(back.wallThickness, "22222");
    EXPECT_EQ(back.kind, std::string(20, 'K'));
    EXPECT_EQ(back.designAuthority, "0,333");

    // Longer texts are cut at their field's end; the neighbours keep theirs.
    c.states[0].p1 = "1234567";
    c.kind = std::string(25, 'k');
    c.valveType = std::string(210, 'v');
    bytes = bytesOf(packCase(c));
    EXPECT_EQ(bytes.substr(0, 10), "1234522222");
    EXPECT_EQ(bytes.substr(275, 10), std::string(5, 'v') + "88888");
    EXPECT_EQ(bytes.substr(300, 25), std::string(20, 'k') + "0,876");
}

TEST(DoborRec, ARecordStartsZeroedAndAFieldEndsAtItsFirstNul) {
    EXPECT_EQ(bytesOf(packCase(SizingCase{})), std::string(kDoborRecBytes, '\0'));

    DoborRec rec{};
    std::string p1 = std::string("12\0xy", 5);
    std::copy(p1.begin(), p1.end(), rec.begin());
    rec[80] = '\xB9';  // "ą" in Windows-1250
    EXPECT_EQ(unpackCase(rec).states[0].p1, "12");
    EXPECT_EQ(unpackCase(rec).valveType, "ą");
}

TEST(DoborRec, ALongerValveFactorIsRoundedOnItsDigitsToTheDecimalsThatFit) {
    struct Case {
        const char* text;
        const char* stored;
    };
    const Case cases[] = {
        {"0,8765", "0,877"},     {"12,345", "12,35"},  {"0,87649", "0,876"}, {"0,8704", "0,87"},
        {"0,9996", "1"},         {"9,9996", "10"},     {"1,23449", "1,234"}, {"123,456", "123,5"},
        {"1234,56", "1235"},     {"12345,6", "12346"}, {"-0,8765", "-0,88"}, {"0,9", "0,9"},
        {"0,875", "0,875"},      {"0,00004", "0"},     {"99999,5", "99999"}, {"1,5E-5", "1,5E-"},
        {"0,88888888", "0,889"},
    };
    for (const Case& c : cases) {
        SizingCase sizing;
        sizing.FL = c.text;
        sizing.Fd = c.text;
        SizingCase back = unpackCase(packCase(sizing));
        EXPECT_EQ(back.FL, c.stored) << c.text;
        EXPECT_EQ(back.Fd, c.stored) << c.text;
        EXPECT_TRUE(back.designAuthority.empty()) << c.text;
    }
}

}  // namespace
}  // namespace duvo
