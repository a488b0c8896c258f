#include "sizing/KvsOffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "catalogue/CatalogueLists.h"
#include "catalogue/CatalogueRecords.h"
#include "common/NumberText.h"
#include "support/CatalogueFixtures.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;

// A valve record as the offer reads it: the valve type name and its lists of
// nominal diameters and Kvs texts.
struct ValveKvsRecord {
    std::string nazwa;
    Texts srednice;
    Texts kvs;
};

// The records from record 0 on, the rest of the image free.
ZaworyImage catalogue(const std::vector<ValveKvsRecord>& records) {
    ZaworyImage image;
    for (std::size_t i = 0; i < records.size(); ++i) {
        ZaworRec& r = image[i];
        setCellText(r.rows[0], ZaworColumn::nazwa, records[i].nazwa);
        for (std::size_t row = 0; row < records[i].srednice.size(); ++row) {
            setCellText(r.rows[row], ZaworColumn::srednica, records[i].srednice[row]);
        }
        for (std::size_t row = 0; row < records[i].kvs.size(); ++row) {
            setCellText(r.rows[row], ZaworColumn::kvs, records[i].kvs[row]);
        }
    }
    return image;
}

// The worked example: the first valve lists 0,4; 1; 2,5, the second 1,6; 4.
const std::vector<ValveKvsRecord> kTwoValves = {
    {"V1", {"15", "100", "20"}, {"0,4", "1", "2,5"}},
    {"V2", {"25", "32"}, {"1,6", "4"}},
};

KvsOffer offer(const std::vector<ValveKvsRecord>& records, Tab tab, const char* kv) {
    KvsOffer out;
    offerKvs(catalogue(records), tab, kv, out);
    return out;
}

TEST(KvsOffer, BuildsTheSameListOnBothTabs) {
    // The scratch list: in catalogue order with the empty item last on the
    // water tab, sorted as text with the empty item first on the other tab.
    const std::pair<Tab, Texts> scratch[] = {
        {Tab::Water, {"0,4", "1", "2,5", "1,6", "4", ""}},
        {Tab::OtherLiquids, {"", "0,4", "1", "1,6", "2,5", "4"}},
    };
    for (const auto& [tab, texts] : scratch) {
        KvsOffer out = offer(kTwoValves, tab, "2,3");
        EXPECT_EQ(out.kvsItems, (Texts{"", "0,4", "1", "1,6", "2,5", "4"}));
        EXPECT_EQ(out.catalogueTexts, texts);
    }
}

struct ChoiceCase {
    const char* name;
    Tab tab;
    std::vector<ValveKvsRecord> records;
    const char* kv;
    int selected;
    bool found;
    bool labelsReset;
    Texts diameters;
};

const std::vector<ValveKvsRecord> kLarge = {{"V", {"150"}, {"160", "250"}}};

const ChoiceCase kChoices[] = {
    {"next above", Tab::Water, kTwoValves, "2,3", 4, true, true, {"15", "100", "20"}},
    {"equal to a catalogue value", Tab::Water, kTwoValves, "2,5", 5, true, true, {"25", "32"}},
    // Nothing above Kv: the water tab selects the empty item, the other keeps none.
    {"above every value, water", Tab::Water, kTwoValves, "4", 0, false, true, {}},
    {"above every value, other liquids", Tab::OtherLiquids, kTwoValves, "4", -1, false, true, {}},
    {"below the first by less than 100", Tab::Water, kLarge, "120", 1, true, false, {"150"}},
    // 160 lies 110 above Kv: too far, and nothing lies at or below Kv.
    {"below the first by 100 or more", Tab::Water, kLarge, "50", -1, false, false, {}},
    {"an unrounded Ci",
     Tab::OtherLiquids,
     kTwoValves,
     "0,00910000037401915",
     1,
     true,
     false,
     {"15", "100", "20"}},
};

TEST(KvsOffer, PreselectsTheFirstKvsAboveKvByLessThan100) {
    for (const ChoiceCase& c : kChoices) {
        KvsOffer out = offer(c.records, c.tab, c.kv);
        EXPECT_EQ(out.selected, c.selected) << c.name;
        EXPECT_EQ(out.kvsFound, c.found) << c.name;
        EXPECT_EQ(out.labelsReset, c.labelsReset) << c.name;
        EXPECT_EQ(out.diameters, c.diameters) << c.name;
    }
}

TEST(KvsOffer, FindsValvesWhoseKvsTextRoundsToTheChosenItem) {
    const std::vector<ValveKvsRecord> records = {
        {"A", {"15", "20"}, {"4,0"}},
        {"B", {"20", "25"}, {"4"}},
        {"C", {"40"}, {"6,3"}},
    };
    KvsOffer out = offer(records, Tab::Water, "3,1");
    EXPECT_EQ(out.kvsItems, (Texts{"", "4", "6,3"}));
    EXPECT_EQ(out.selected, 1);
    EXPECT_EQ(out.diameters, (Texts{"15", "20", "25"}));

    EXPECT_EQ(diametersFor(catalogue(records), "6,3"), (Texts{"40"}));
    EXPECT_EQ(diametersFor(catalogue(records), ""), Texts{});
}

TEST(KvsOffer, ReadsTheRecordsInUseOnly) {
    const std::vector<ValveKvsRecord> records = {
        {"A", {"15"}, {"1"}},
        {"", {}, {}},
        {"Z", {"50"}, {"2"}},
    };
    KvsOffer out = offer(records, Tab::Water, "0,5");
    EXPECT_EQ(out.kvsItems, (Texts{"", "1"}));
    EXPECT_EQ(diametersFor(catalogue(records), "2"), Texts{});
}

TEST(KvsOffer, AnEmptyCatalogueOffersNothing) {
    KvsOffer out = offer({}, Tab::Water, "2,3");
    EXPECT_EQ(out.kvsItems, Texts{""});
    EXPECT_EQ(out.selected, -1);
    EXPECT_FALSE(out.kvsFound);
    EXPECT_TRUE(out.diameters.empty());
}

TEST(KvsOffer, ACatalogueKvsThatIsNotANumberFailsBeforeTheChoice) {
    KvsOffer out;
    out.kvsFound = true;
    EXPECT_THROW(offerKvs(catalogue({{"A", {"15"}, {"1", "x"}}}), Tab::Water, "0,5", out), EConvertError);
    EXPECT_TRUE(out.kvsFound);
    EXPECT_EQ(out.kvsItems, (Texts{"", "0", "1", "1000"}));
}

TEST(KvsOffer, TakesTheCatalogueValuesInTheScratchListsOrder) {
    // A failing text shows which values went in before it: the water tab
    // takes them as the catalogue lists them, the other tab as text sorts them.
    struct Case {
        Tab tab;
        Texts scratch;
        Texts kvsItems;
    };
    const Case cases[] = {
        {Tab::Water, {"5", "x", "1", ""}, {"", "0", "5", "1000"}},
        {Tab::OtherLiquids, {"", "1", "5", "x"}, {"", "0", "1", "5", "1000"}},
    };
    for (const Case& c : cases) {
        KvsOffer out;
        EXPECT_THROW(offerKvs(catalogue({{"A", {"15"}, {"5", "x", "1"}}}), c.tab, "0,5", out), EConvertError);
        EXPECT_EQ(out.catalogueTexts, c.scratch);
        EXPECT_EQ(out.kvsItems, c.kvsItems);
    }
}

// Raw bytes into a cell, as a file may hold them.
void setCellBytes(ZaworRec& record, std::size_t row, ZaworColumn column, const std::string& bytes) {
    std::memcpy(cellOf(record.rows[row], column), bytes.data(), bytes.size());
}

TEST(KvsOffer, ReadsEachCellAsTheCatalogueWindowsDo) {
    ZaworyImage image = catalogue({{"A", {"15"}, {"4"}}, {"B", {"20"}, {"4"}}, {"C", {"25"}, {"6,3"}}});
    // A cell that fills its width has no NUL and is read whole; one character
    // less is another text.
    setCellBytes(image[0], 1, ZaworColumn::kvs, "12345678");
    setCellBytes(image[1], 1, ZaworColumn::kvs, std::string("1234567\0", 8));
    // A byte outside the code page reads as "?", so two cells read alike.
    setCellBytes(image[0], 1, ZaworColumn::srednica, std::string("1\x81\0", 3));
    setCellBytes(image[1], 1, ZaworColumn::srednica, std::string("1?\0", 3));
    setCellBytes(image[1], 2, ZaworColumn::srednica, std::string("123456", 6));

    EXPECT_EQ(catalogueKvsTexts(image), (Texts{"4", "12345678", "1234567", "6,3"}));
    EXPECT_EQ(diametersFor(image, "4"), (Texts{"15", "1?", "20", "123456"}));
}

TEST(KvsOffer, AFullCatalogueOfDistinctTextsListsEachOnce) {
    const ZaworyImage image = test::zaworyWith(300, 12);
    Texts expected;
    for (const ZaworRec& r : image) {
        for (const std::string& kvs : columnEntries(r, ZaworColumn::kvs)) {
            expected.push_back(kvs);
        }
    }
    ASSERT_EQ(expected.size(), 3600u);
    EXPECT_EQ(catalogueKvsTexts(image), expected);
}

TEST(KvsOffer, ACatalogueKvsThatIsNotANumberFailsWhereTheDiameterSearchMeetsIt) {
    // A valve's Kvs texts are read up to the first one offered under the item.
    EXPECT_EQ(diametersFor(catalogue({{"A", {"15"}, {"4", "x"}}}), "4"), Texts{"15"});
    EXPECT_THROW(diametersFor(catalogue({{"A", {"15"}, {"4", "x"}}, {"B", {"20"}, {"x", "4"}}}), "4"),
                 EConvertError);
}

}  // namespace
}  // namespace duvo
