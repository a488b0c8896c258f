#include "common/Cp1250.h"

#include <gtest/gtest.h>

#include <array>

#include "common/Utf8.h"

namespace duvo {
namespace {

TEST(Cp1250, PolishLettersRoundTripOneByteEach) {
    std::string polish = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
    std::string bytes = utf8ToCp1250(polish);
    EXPECT_EQ(bytes.size(), 18u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xB9);  // ą
    EXPECT_EQ(cp1250ToUtf8(bytes), polish);
    EXPECT_EQ(charCount(polish), 18u);
}

TEST(Cp1250, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(utf8ToCp1250("a€b→c日"), std::string("a\x80"
                                                   "b?c?"));
    EXPECT_EQ(utf8ToCp1250("\xff"), "?");
}

TEST(Cp1250, AnInvalidSequenceIsStoredAsOneQuestionMarkNeverAsAnotherByte) {
    struct Case {
        std::string text;
        std::string bytes;
    };
    const Case cases[] = {
        {"\xC0\x80Zaw", "?Zaw"},  // overlong NUL
        {"a\xC0\x89"
         "b",
         "a?b"},                            // overlong tab
        {"\x80\xBFx", "??x"},               // lone continuation bytes
        {"\xED\xA0\x80\xC5\x82", "?\xB3"},  // surrogate, then ł
        {"DN\xE2\x82", "DN?"},              // truncated
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToCp1250(c.text), c.bytes) << c.text;
    }
}

TEST(Cp1250, ACellKeepsNothingFromANulOnAsItsReaderStopsThere) {
    const std::string text(
        "DN\0"
        "50",
        5);
    EXPECT_EQ(fitCell(text, 16), "DN");
    std::array<char, 8> row{};
    row.fill('#');
    writeCell(row.data(), 6, text);
    EXPECT_EQ(std::string(row.data(), 8), std::string("DN\0\0\0\0##", 8));
    EXPECT_EQ(fitCell(std::string("\0x", 2), 16), "");
}

TEST(Cp1250, ACellTakesItsWidthLessOneAndNeverTouchesItsNeighbour) {
    std::array<char, 32> row{};
    row.fill('#');
    writeCell(row.data(), 16, "Zawór grzybkowy dwudrogowy");
    EXPECT_EQ(row[15], '\0');
    EXPECT_EQ(row[16], '#');
    EXPECT_EQ(readCell(row.data(), 16), "Zawór grzybkowy");
    EXPECT_EQ(fitCell("Zawór grzybkowy dwudrogowy", 16), "Zawór grzybkowy");

    writeCell(row.data(), 16, "DN");
    EXPECT_EQ(readCell(row.data(), 16), "DN");
    EXPECT_EQ(row[5], '\0');
    EXPECT_EQ(row[16], '#');
}

TEST(Cp1250, AReaderStopsAtTheCellWidthWhenThereIsNoNul) {
    std::array<char, 8> row{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    EXPECT_EQ(readCell(row.data(), 6), "abcdef");
}

}  // namespace
}  // namespace duvo
