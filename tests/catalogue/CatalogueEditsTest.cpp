#include "catalogue/CatalogueEdits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/CatalogueLists.h"
#include "support/CatalogueFixtures.h"

namespace duvo {
namespace {

using Strings = std::vector<std::string>;

bool isZero(const void* p, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] != 0) {
            return false;
        }
    }
    return true;
}

template <class Rec>
bool sameBytes(const Rec& a, const Rec& b) {
    return std::memcmp(&a, &b, sizeof(Rec)) == 0;
}

TEST(CatalogueAppend, FillsTheFirstFreeRecordAndNothingElse) {
    ZaworyImage image = test::zaworyWith(4);
    // Left-overs in the free record must not survive the append.
    std::memset(&image[4], 'x', sizeof(ZaworRec));
    setCellText(image[4].rows[0], ZaworColumn::nazwa, "");
    ZaworyImage before = image;

    ZaworEntry entry;
    entry.nazwa = "Nowy";
    entry.rodzaj = "Trójdrogowy";
    entry.srednica = {"100", "15"};
    entry.kvs = {"10", "2,5", "4"};
    entry.przylacze = {"Kołnierzowe PN16"};
    entry.silownik = {"SEL-10", "SPN-12"};
    ASSERT_EQ(appendTo(image, entry), ChangeResult::done);

    EXPECT_EQ(inUseCount(image), 5u);
    const ZaworRec& record = image[4];
    EXPECT_EQ(recordName(record), "Nowy");
    EXPECT_EQ(columnEntries(record, ZaworColumn::nazwa), Strings{"Nowy"});
    EXPECT_EQ(columnEntries(record, ZaworColumn::rodzaj), Strings{"Trójdrogowy"});
    EXPECT_EQ(columnEntries(record, ZaworColumn::srednica), entry.srednica);
    EXPECT_EQ(columnEntries(record, ZaworColumn::kvs), entry.kvs);
    EXPECT_EQ(columnEntries(record, ZaworColumn::przylacze), entry.przylacze);
    EXPECT_EQ(columnEntries(record, ZaworColumn::silownik), entry.silownik);
    // Every cell past the lists is all zero bytes.
    EXPECT_TRUE(isZero(&record.rows[3], sizeof(ZaworRow) * 47));
    for (std::size_t i = 0; i < image.kRecords; ++i) {
        if (i != 4) {
            ASSERT_TRUE(sameBytes(image[i], before[i])) << "record " << i;
        }
    }

    SilownikiImage actuators;
    ASSERT_EQ(appendTo(actuators, test::silownikEntry(7)), ChangeResult::done);
    EXPECT_EQ(columnEntries(actuators[0], SilownikColumn::napiecie), test::silownikEntry(7).napiecie);
    EXPECT_EQ(inUseCount(actuators), 1u);
}

TEST(CatalogueAppend, KeepsTheFirstRowsOfALongListAndCutsLongTexts) {
    ZaworEntry entry = test::zaworEntry(1, 60);
    entry.nazwa = "Zawór o bardzo długiej nazwie";
    entry.kvs[0] = "123,45678";
    ZaworyImage image;
    ASSERT_EQ(appendTo(image, entry), ChangeResult::done);
    EXPECT_EQ(recordName(image[0]), "Zawór o bardzo ");
    Strings kvs = columnEntries(image[0], ZaworColumn::kvs);
    ASSERT_EQ(kvs.size(), 50u);
    EXPECT_EQ(kvs[0], "123,456");
    EXPECT_EQ(kvs[49], "1,49");
    // The cut text did not reach the neighbouring cell.
    EXPECT_EQ(cellText(image[0].rows[0], ZaworColumn::przylacze), "Przyłącze 1/0");
    EXPECT_TRUE(isZero(&image[1], sizeof(ZaworRec)));

    SilownikiImage actuators;
    ASSERT_EQ(appendTo(actuators, test::silownikEntry(1, 20)), ChangeResult::done);
    EXPECT_EQ(columnEntries(actuators[0], SilownikColumn::sterowanie).size(), 15u);
    EXPECT_EQ(isInUse(actuators[1]), false);
}

TEST(CatalogueAppend, LeavesEmptyEntriesOutSoThatTheyDoNotHideTheRest) {
    ZaworEntry entry = test::zaworEntry(3);
    entry.silownik = {"A", "", "B"};
    ZaworyImage image;
    ASSERT_EQ(appendTo(image, entry), ChangeResult::done);
    EXPECT_EQ(columnEntries(image[0], ZaworColumn::silownik), (Strings{"A", "B"}));
}

TEST(CatalogueAppend, RefusesAFullCatalogueAndANameThatWouldLeaveTheRecordFree) {
    ZaworyImage full = test::zaworyWith(300, 1);
    ZaworyImage before = full;
    EXPECT_EQ(appendTo(full, test::zaworEntry(300)), ChangeResult::full);
    EXPECT_EQ(full, before);

    SilownikiImage fullActuators = test::silownikiWith(300, 1);
    EXPECT_EQ(appendTo(fullActuators, test::silownikEntry(300)), ChangeResult::full);

    ZaworyImage image = test::zaworyWith(2);
    ZaworyImage unchanged = image;
    for (const std::string& name : {std::string(), std::string("\0x", 2)}) {
        ZaworEntry entry = test::zaworEntry(9);
        entry.nazwa = name;
        EXPECT_EQ(appendTo(image, entry), ChangeResult::emptyName);
        EXPECT_EQ(image, unchanged);
    }
    // Spaces are a name.
    ZaworEntry spaces = test::zaworEntry(9);
    spaces.nazwa = " ";
    EXPECT_EQ(appendTo(image, spaces), ChangeResult::done);
}

TEST(CatalogueDelete, MovesTheLastRecordIntoTheHoleAndFreesTheLast) {
    struct Case {
        const char* key;
        std::size_t hole;
    };
    for (const Case& c : {Case{"Z2", 2}, Case{"Z0", 0}, Case{"Z5", 5}}) {
        SCOPED_TRACE(c.key);
        // The deleted records have longer lists than the last one.
        ZaworyImage image = test::zaworyWith(5, 40);
        ASSERT_EQ(appendTo(image, test::zaworEntry(5, 2)), ChangeResult::done);
        ZaworyImage before = image;

        ASSERT_EQ(deleteFrom(image, c.key), ChangeResult::done);
        EXPECT_EQ(inUseCount(image), 5u);
        EXPECT_TRUE(isZero(&image[5], sizeof(ZaworRec)));
        for (std::size_t i = 0; i < 5; ++i) {
            const ZaworRec& expected = i == c.hole ? before[5] : before[i];
            ASSERT_TRUE(sameBytes(image[i], expected)) << "record " << i;
        }
        if (c.hole < 5) {
            EXPECT_EQ(columnEntries(image[c.hole], ZaworColumn::kvs), (Strings{"5,0", "5,1"}));
        }
    }
}

TEST(CatalogueDelete, RemovesOnlyTheFirstOfTwoRecordsOfOneName) {
    SilownikiImage image = test::silownikiWith(4);
    setCellText(image[3].rows[0], SilownikColumn::nazwa, "S1");
    ASSERT_EQ(deleteFrom(image, "S1"), ChangeResult::done);
    EXPECT_EQ(namesInUse(image), (Strings{"S0", "S1", "S2"}));
    EXPECT_EQ(columnEntries(image[1], SilownikColumn::sterowanie).front(), "Sterowanie 3/0");

    SilownikiImage before = image;
    EXPECT_EQ(deleteFrom(image, "S9"), ChangeResult::notFound);
    SilownikiImage empty;
    EXPECT_EQ(deleteFrom(empty, "S0"), ChangeResult::notFound);
    EXPECT_EQ(image, before);

    SilownikiImage one = test::silownikiWith(1);
    ASSERT_EQ(deleteFrom(one, "S0"), ChangeResult::done);
    EXPECT_EQ(one, SilownikiImage{});
}

TEST(CatalogueColumnRewrite, RewritesTheColumnOfEveryRecordOfTheKeyAndNoOtherCell) {
    ZaworyImage image = test::zaworyWith(6, 5);
    setCellText(image[4].rows[0], ZaworColumn::nazwa, "Z1");
    // A record past the first free record is not in use and is not visited.
    setCellText(image[5].rows[0], ZaworColumn::nazwa, "");
    std::memcpy(&image[7], &image[1], sizeof(ZaworRec));
    ZaworyImage before = image;

    Strings kvs = {"1,6", "10", "2,5"};
    ASSERT_EQ(rewriteColumnIn(image, "Z1", ZaworColumn::kvs, kvs), ChangeResult::done);
    for (std::size_t i : {1u, 4u}) {
        EXPECT_EQ(columnEntries(image[i], ZaworColumn::kvs), kvs);
        for (std::size_t row = 0; row < ZaworRec::kRows; ++row) {
            ZaworRow expected = before[i].rows[row];
            std::memset(expected.kvs, 0, sizeof(expected.kvs));
            if (row < kvs.size()) {
                setCellText(expected, ZaworColumn::kvs, kvs[row]);
            }
            ASSERT_TRUE(sameBytes(image[i].rows[row], expected)) << "record " << i << " row " << row;
        }
    }
    for (std::size_t i : {0u, 2u, 3u, 5u, 6u, 7u}) {
        EXPECT_TRUE(sameBytes(image[i], before[i])) << "record " << i;
    }
}

TEST(CatalogueColumnRewrite, AnEmptyListEmptiesEveryRowAndALongListKeepsItsFirstRows) {
    SilownikiImage image = test::silownikiWith(2, 15);
    ASSERT_EQ(rewriteColumnIn(image, "S0", SilownikColumn::dodatki, {}), ChangeResult::done);
    for (const SilownikRow& row : image[0].rows) {
        EXPECT_TRUE(isZero(row.dodatki, sizeof(row.dodatki)));
    }
    EXPECT_EQ(columnEntries(image[0], SilownikColumn::napiecie).size(), 15u);

    Strings many;
    for (int i = 0; i < 20; ++i) {
        many.push_back("Napięcie " + std::to_string(i));
    }
    ASSERT_EQ(rewriteColumnIn(image, "S1", SilownikColumn::napiecie, many), ChangeResult::done);
    EXPECT_EQ(columnEntries(image[1], SilownikColumn::napiecie), Strings(many.begin(), many.begin() + 15));

    SilownikiImage before = image;
    EXPECT_EQ(rewriteColumnIn(image, "S7", SilownikColumn::napiecie, many), ChangeResult::notFound);
    EXPECT_EQ(image, before);
    EXPECT_THROW(rewriteColumnIn(image, "S1", SilownikColumn::nazwa, many), std::invalid_argument);
    EXPECT_EQ(image, before);
}

TEST(CatalogueRename, ChangesRowZeroOfEveryRecordOfTheKeyAndNothingElse) {
    ZaworyImage image = test::zaworyWith(4);
    setCellText(image[1].rows[1], ZaworColumn::nazwa, "Dawna");
    setCellText(image[3].rows[0], ZaworColumn::nazwa, "Z1");
    ZaworyImage before = image;

    ASSERT_EQ(renameIn(image, "Z1", "Zawór Nowy"), ChangeResult::done);
    EXPECT_EQ(namesInUse(image), (Strings{"Z0", "Zawór Nowy", "Z2", "Zawór Nowy"}));
    EXPECT_EQ(columnEntries(image[1], ZaworColumn::nazwa), (Strings{"Zawór Nowy", "Dawna"}));
    for (std::size_t i : {1u, 3u}) {
        ZaworRow expected = before[i].rows[0];
        setCellText(expected, ZaworColumn::nazwa, "Zawór Nowy");
        EXPECT_TRUE(sameBytes(image[i].rows[0], expected));
        EXPECT_EQ(std::memcmp(&image[i].rows[1], &before[i].rows[1], sizeof(ZaworRow) * 49), 0);
    }

    ZaworyImage renamed = image;
    EXPECT_EQ(renameIn(image, "Z1", "X"), ChangeResult::notFound);
    EXPECT_EQ(renameIn(image, "Z0", ""), ChangeResult::emptyName);
    EXPECT_EQ(image, renamed);

    SilownikiImage actuators = test::silownikiWith(2);
    ASSERT_EQ(renameIn(actuators, "S1", "Dziewiętnaście znaków"), ChangeResult::done);
    EXPECT_EQ(recordName(actuators[1]), "Dziewiętnaście znak");
}

TEST(CatalogueNewName, TheAddAndRenameWindowsAskForANameNoOtherTypeBears) {
    ZaworyImage valves = test::zaworyWith(3);
    ZaworyImage before = valves;
    EXPECT_EQ(appendTo(valves, test::zaworEntry(1), NameRule::newName), ChangeResult::nameTaken);
    EXPECT_EQ(valves, before);
    // Letter case counts, and the name is compared as its cell keeps it.
    ZaworEntry lower = test::zaworEntry(1);
    lower.nazwa = "z1";
    EXPECT_EQ(appendTo(valves, lower, NameRule::newName), ChangeResult::done);
    ZaworEntry longName = test::zaworEntry(5);
    longName.nazwa = "Zawór piętnaście";  // 16 characters: the cell keeps 15
    ASSERT_EQ(appendTo(valves, longName, NameRule::newName), ChangeResult::done);
    longName.nazwa = "Zawór piętnaściE";
    EXPECT_EQ(appendTo(valves, longName, NameRule::newName), ChangeResult::nameTaken);
    // The file allows a second record of a name.
    EXPECT_EQ(appendTo(valves, test::zaworEntry(2)), ChangeResult::done);
    EXPECT_EQ(recordsNamed(valves, "Z2"), 2u);

    SilownikiImage actuators = test::silownikiWith(3);
    SilownikiImage kept = actuators;
    EXPECT_EQ(appendTo(actuators, test::silownikEntry(0), NameRule::newName), ChangeResult::nameTaken);
    EXPECT_EQ(renameIn(actuators, "S0", "S2", NameRule::newName), ChangeResult::nameTaken);
    EXPECT_EQ(actuators, kept);
    EXPECT_EQ(renameIn(actuators, "S0", "S0", NameRule::newName), ChangeResult::done) << "its own name";
    EXPECT_EQ(renameIn(actuators, "S0", "S2"), ChangeResult::done);
    EXPECT_EQ(namesInUse(actuators), (Strings{"S2", "S1", "S2"}));
}

}  // namespace
}  // namespace duvo
