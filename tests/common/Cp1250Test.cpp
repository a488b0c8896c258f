#include "common/Cp1250.h"

#include <gtest/gtest.h>

#include <array>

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
