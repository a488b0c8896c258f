#include "catalogue/CatalogueRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace duvo {
namespace {

// Every cell of both rows, with the byte where the next cell (or the next row) starts.
struct CellCase {
    const char* name;
    std::size_t offset;
    std::size_t width;
};

template <class Rec, class Column>
void checkCellBounds(Column column, const CellCase& c) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(cellSpan(column).offset, c.offset);
    ASSERT_EQ(cellSpan(column).width, c.width);

    // Two rows, so that the last cell of a row has a neighbour too.
    Rec record;
    std::memset(&record, '#', sizeof(record));
    auto& row = record.rows[0];
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&record);

    // Polish letters are two bytes in UTF-8 and one in the cell.
    std::string tooLong;
    for (std::size_t i = 0; i < c.width + 5; ++i) {
        tooLong += "ą";
    }
    setCellText(row, column, tooLong);
    for (std::size_t i = 0; i + 1 < c.width; ++i) {
        ASSERT_EQ(bytes[c.offset + i], 0xB9) << "byte " << i;
    }
    EXPECT_EQ(bytes[c.offset + c.width - 1], 0);
    EXPECT_EQ(bytes[c.offset + c.width], '#');
    EXPECT_TRUE(c.offset == 0 || bytes[c.offset - 1] == '#');
    EXPECT_EQ(cellText(row, column), fitCell(tooLong, c.width));

    // Exactly the capacity: the NUL lands in the cell's last byte.
    std::string exact(c.width - 1, 'x');
    setCellText(row, column, exact);
    EXPECT_EQ(cellText(row, column), exact);
    EXPECT_EQ(bytes[c.offset + c.width - 1], 0);
    EXPECT_EQ(bytes[c.offset + c.width], '#');

    // A cell without its NUL is read up to its width and no further.
    std::memset(cellOf(row, column), 'y', c.width);
    EXPECT_EQ(cellText(row, column), std::string(c.width, 'y'));
    EXPECT_FALSE(cellEmpty(row, column));

    setCellText(row, column, "");
    EXPECT_TRUE(cellEmpty(row, column));
    EXPECT_EQ(bytes[c.offset + c.width], '#');
}

TEST(CatalogueRecords, EveryValveCellHoldsItsWidthLessOneAndNeverReachesItsNeighbour) {
    const std::vector<std::pair<ZaworColumn, CellCase>> cases = {
        {ZaworColumn::nazwa, {"nazwa", 0, 16}},
        {ZaworColumn::srednica, {"srednica", 16, 6}},
        {ZaworColumn::kvs, {"kvs", 22, 8}},
        {ZaworColumn::przylacze, {"przylacze", 30, 25}},
        {ZaworColumn::silownik, {"silownik", 55, 25}},
        {ZaworColumn::rodzaj, {"rodzaj", 80, 20}},
    };
    for (const auto& [column, c] : cases) {
        checkCellBounds<ZaworRec>(column, c);
    }
}

TEST(CatalogueRecords, EveryActuatorCellHoldsItsWidthLessOneAndNeverReachesItsNeighbour) {
    const std::vector<std::pair<SilownikColumn, CellCase>> cases = {
        {SilownikColumn::nazwa, {"nazwa", 0, 20}},
        {SilownikColumn::sterowanie, {"sterowanie", 20, 30}},
        {SilownikColumn::sprzezenie, {"sprzezenie", 50, 30}},
        {SilownikColumn::napiecie, {"napiecie", 80, 20}},
        {SilownikColumn::dodatki, {"dodatki", 100, 50}},
    };
    for (const auto& [column, c] : cases) {
        checkCellBounds<SilownikRec>(column, c);
    }
}

}  // namespace
}  // namespace duvo
