#include "catalogue/ValveFilter.h"

#include <gtest/gtest.h>

#include "catalogue/CatalogueBuilder.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;
using test::valveImage;

TEST(ValveFilter, NarrowsByEachFilterAloneAndTogether) {
    ZaworyImage image = valveImage({
        {"A", {"Przelotowy"}, {"50", "65"}, {"6,30", "10"}, {"Gwint"}, {}},
        {"B", {"Mieszający", "Przelotowy"}, {"65"}, {"6,3"}, {"Kołnierz"}, {}},
        {"C", {"", "Przelotowy"}, {"80"}, {"16"}, {"Gwint"}, {}},
        {"D", {std::string(19, ' '), "Trójdrogowy"}, {"65"}, {"x"}, {"Gwint"}, {}},
        {"E", {"Mieszający"}, {"15"}, {"0,125"}, {"Gwint"}, {}},
    });
    struct Case {
        const char* name;
        ValveFilter filter;
        Texts valves;
    };
    const Case cases[] = {
        {"no filter", {}, {"A", "B", "C", "D", "E"}},
        // Any kind of a valve finds it, up to where the kind list ends.
        {"a first kind", {"Mieszający", "", "", ""}, {"B", "E"}},
        {"a later kind", {"Przelotowy", "", "", ""}, {"A", "B"}},
        {"a kind after nineteen spaces", {"Trójdrogowy", "", "", ""}, {}},
        {"a kind only in letter case", {"przelotowy", "", "", ""}, {}},
        {"a later diameter", {"", "65", "", ""}, {"A", "B", "D"}},
        // A catalogue Kvs matches under the text the Kvs list gives it.
        {"Kvs 6,3 finds 6,30", {"", "", "6,3", ""}, {"A", "B"}},
        {"Kvs 0,13 finds 0,125", {"", "", "0,13", ""}, {"E"}},
        {"a Kvs no valve offers", {"", "", "25", ""}, {}},
        {"connection", {"", "", "", "Kołnierz"}, {"B"}},
        {"kind and diameter", {"Przelotowy", "65", "", ""}, {"A", "B"}},
        {"all four", {"Przelotowy", "65", "6,3", "Gwint"}, {"A"}},
        {"all four, none left", {"Mieszający", "65", "6,3", "Gwint"}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(filterValves(image, c.filter), c.valves) << c.name;
    }
}

TEST(ValveFilter, AValveNamedByTwoRecordsIsListedOnceAndOffersTheirUnion) {
    ZaworyImage image = valveImage({
        {"Z", {"Przelotowy"}, {"50"}, {"4", "4,0"}, {"Gwint"}, {}},
        {"Y", {"Przelotowy"}, {"50"}, {"4"}, {"Gwint"}, {}},
        {"Z", {"Mieszający"}, {"50", "65"}, {"4"}, {"Kołnierz"}, {}},
    });
    EXPECT_EQ(filterValves(image, {"", "50", "4", ""}), (Texts{"Z", "Y"}));
    // Its diameter from one record, its connection from the other.
    EXPECT_EQ(filterValves(image, {"Przelotowy", "65", "", "Kołnierz"}), (Texts{"Z"}));
}

TEST(ValveFilter, AnEmptyCatalogueOffersNothing) {
    EXPECT_TRUE(filterValves(ZaworyImage{}, {}).empty());
}

}  // namespace
}  // namespace duvo
