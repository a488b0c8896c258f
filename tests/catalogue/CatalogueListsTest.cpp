#include "catalogue/CatalogueLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CatalogueFixtures.h"

namespace duvo {
namespace {

using Strings = std::vector<std::string>;

TEST(CatalogueLists, TheInUseCountIsTheFirstFreeRecord) {
    EXPECT_EQ(inUseCount(ZaworyImage{}), 0u);
    EXPECT_EQ(inUseCount(test::zaworyWith(7)), 7u);
    EXPECT_EQ(inUseCount(test::zaworyWith(300, 1)), 300u);
    EXPECT_EQ(inUseCount(test::silownikiWith(300, 1)), 300u);

    // A named record after a free one does not count.
    ZaworyImage gap = test::zaworyWith(5);
    setCellText(gap[2].rows[0], ZaworColumn::nazwa, "");
    EXPECT_EQ(inUseCount(gap), 2u);
}

TEST(CatalogueLists, NamesFollowEitherTheRecordsInUseOrAllRecords) {
    ZaworyImage image = test::zaworyWith(5);
    EXPECT_EQ(namesInUse(image), (Strings{"Z0", "Z1", "Z2", "Z3", "Z4"}));
    EXPECT_EQ(namesOfAllRecords(image), namesInUse(image));

    setCellText(image[1].rows[0], ZaworColumn::nazwa, "");
    setCellText(image[299].rows[0], ZaworColumn::nazwa, "Ostatni");
    EXPECT_EQ(namesInUse(image), (Strings{"Z0"}));
    EXPECT_EQ(namesOfAllRecords(image), (Strings{"Z0", "Z2", "Z3", "Z4", "Ostatni"}));

    SilownikiImage actuators = test::silownikiWith(2);
    EXPECT_EQ(namesInUse(actuators), (Strings{"S0", "S1"}));
}

TEST(CatalogueLists, RecordByNameFindsTheFirstRecordInUseWithExactlyThatName) {
    ZaworyImage image = test::zaworyWith(6);
    setCellText(image[4].rows[0], ZaworColumn::nazwa, "Z1");
    setCellText(image[5].rows[0], ZaworColumn::nazwa, "Ąb");
    EXPECT_EQ(recordByName(image, "Z1"), 1u);
    EXPECT_EQ(recordByName(image, "Ąb"), 5u);
    EXPECT_EQ(recordByName(image, "ąb"), std::nullopt);
    EXPECT_EQ(recordByName(image, "Z"), std::nullopt);
    EXPECT_EQ(recordByName(image, ""), std::nullopt);

    // Past the first free record nothing is found.
    setCellText(image[2].rows[0], ZaworColumn::nazwa, "");
    EXPECT_EQ(recordByName(image, "Z3"), std::nullopt);
}

TEST(CatalogueLists, RecordsNamedCountsTheRecordsInUseWithExactlyThatName) {
    ZaworyImage image = test::zaworyWith(6);
    setCellText(image[2].rows[0], ZaworColumn::nazwa, "Z1");
    setCellText(image[4].rows[0], ZaworColumn::nazwa, "Z1");
    EXPECT_EQ(recordsNamed(image, "Z1"), 3u);
    EXPECT_EQ(recordsNamed(image, "z1"), 0u);
    EXPECT_EQ(recordsNamed(image, "Z0"), 1u);
    setCellText(image[3].rows[0], ZaworColumn::nazwa, "");
    EXPECT_EQ(recordsNamed(image, "Z1"), 2u) << "past the first free record nothing counts";
}

TEST(CatalogueLists, AListEndsAtItsFirstEmptyCellAndSpacesAreAnEntry) {
    ZaworRec record{};
    setCellText(record.rows[0], ZaworColumn::silownik, "A");
    setCellText(record.rows[1], ZaworColumn::silownik, std::string(20, ' '));
    setCellText(record.rows[2], ZaworColumn::silownik, " ");
    setCellText(record.rows[4], ZaworColumn::silownik, "po dziurze");
    EXPECT_EQ(columnEntries(record, ZaworColumn::silownik), (Strings{"A", std::string(20, ' '), " "}));
    EXPECT_TRUE(columnEntries(record, ZaworColumn::kvs).empty());

    // The valve's name column is a list too.
    setCellText(record.rows[0], ZaworColumn::nazwa, "Z");
    setCellText(record.rows[1], ZaworColumn::nazwa, "Z-bis");
    EXPECT_EQ(columnEntries(record, ZaworColumn::nazwa), (Strings{"Z", "Z-bis"}));
}

TEST(CatalogueLists, AFullListIsReadWholeAndTheReaderStopsAtTheRecordsLastRow) {
    ZaworyImage valves = test::zaworyWith(2, 50);
    Strings kvs = columnEntries(valves[0], ZaworColumn::kvs);
    ASSERT_EQ(kvs.size(), 50u);
    EXPECT_EQ(kvs.front(), "0,0");
    EXPECT_EQ(kvs.back(), "0,49");
    EXPECT_EQ(columnEntries(valves[1], ZaworColumn::kvs).front(), "1,0");

    SilownikiImage actuators = test::silownikiWith(2, 15);
    Strings dodatki = columnEntries(actuators[0], SilownikColumn::dodatki);
    ASSERT_EQ(dodatki.size(), 15u);
    EXPECT_EQ(dodatki.back(), "Dodatek 0/14");

    // The last record of the image: nothing lies after it to read.
    ZaworyImage full = test::zaworyWith(300, 50);
    EXPECT_EQ(columnEntries(full[299], ZaworColumn::srednica).size(), 50u);
}

}  // namespace
}  // namespace duvo
