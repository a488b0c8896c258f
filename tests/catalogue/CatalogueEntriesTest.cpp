#include "catalogue/CatalogueEntries.h"

#include <gtest/gtest.h>

#include <string>

#include "support/CatalogueFixtures.h"

namespace duvo {
namespace {

TEST(CatalogueEntries, ADiameterOrKvsIsDigitsWithAtMostOneCommaBetweenThem) {
    struct Case {
        const char* text;
        bool number;
    };
    const Case cases[] = {
        {"25", true},     {"6,30", true}, {"0", true},     {"0,001", true}, {"1234567", true},
        {"6,,3", false},  {",5", false},  {"5,", false},   {",", false},    {"", false},
        {"6,3,1", false}, {"6.3", false}, {" 6", false},   {"6 ", false},   {"-6", false},
        {"1e3", false},   {"١٢", false},  {"6,3a", false}, {"+6", false},   {",,", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isCatalogueNumber(c.text), c.number) << '"' << c.text << '"';
    }
}

TEST(CatalogueEntries, AnEntryKeepsWhatItsCellCanHoldCountedInTheFilesBytes) {
    struct Case {
        std::string text;
        std::size_t capacity;
        std::string kept;
    };
    const Case cases[] = {
        {"Kołnierzowe", 24, "Kołnierzowe"},
        // Polish letters take two bytes in UTF-8 and one in the file.
        {"Źółćęąśńłż-ŹÓŁĆĘĄŚŃŁŻ", 19, "Źółćęąśńłż-ŹÓŁĆĘĄŚŃ"},
        {"ZaworRegulacyjny", 15, "ZaworRegulacyjn"},
        // Characters the code page has no byte for do not get in at all.
        {"Zawór 日本 №1", 15, "Zawór  1"},
        {"€ 5 ?", 7, "€ 5 ?"},
        {"Tab\tEnd\r\nX", 24, "TabEndX"},
        {std::string("A\xff\xfe"
                     "B"),
         5, "AB"},
        // Overlong, surrogate and truncated sequences are no characters either.
        {std::string("A\xC0\x80\xE0\x80\x80\xED\xA0\x80\xE2\x82"
                     "B"),
         5, "AB"},
        {"", 5, ""},
    };
    for (const Case& c : cases) {
        std::string kept = cellEntry(c.text, c.capacity);
        EXPECT_EQ(kept, c.kept) << c.text;
        EXPECT_LE(cellBytes(kept), c.capacity);
        EXPECT_EQ(fitCell(kept, c.capacity + 1), kept) << "the cell gives back what was kept";
    }
    EXPECT_EQ(cellBytes("Łódź"), 4u);
}

TEST(CatalogueEntries, ANewTypeIsCompleteWithItsNameItsKindAndEveryList) {
    ZaworEntry valve = test::zaworEntry(1, 1);
    EXPECT_TRUE(entryComplete(valve));
    for (auto field : {&ZaworEntry::nazwa, &ZaworEntry::rodzaj}) {
        ZaworEntry missing = valve;
        missing.*field = "";
        EXPECT_FALSE(entryComplete(missing));
    }
    for (auto list :
         {&ZaworEntry::srednica, &ZaworEntry::kvs, &ZaworEntry::przylacze, &ZaworEntry::silownik}) {
        ZaworEntry missing = valve;
        (missing.*list).clear();
        EXPECT_FALSE(entryComplete(missing));
    }

    SilownikEntry actuator = test::silownikEntry(1, 1);
    EXPECT_TRUE(entryComplete(actuator));
    SilownikEntry nameless = actuator;
    nameless.nazwa = "";
    EXPECT_FALSE(entryComplete(nameless));
    for (auto list : {&SilownikEntry::sterowanie, &SilownikEntry::sprzezenie, &SilownikEntry::napiecie,
                      &SilownikEntry::dodatki}) {
        SilownikEntry missing = actuator;
        (missing.*list).clear();
        EXPECT_FALSE(entryComplete(missing));
    }
}

}  // namespace
}  // namespace duvo
