#include "catalogue/ValveLists.h"

#include <gtest/gtest.h>

#include "catalogue/CatalogueBuilder.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;
using test::Valve;
using test::valveImage;

const std::string kNineteenSpaces(19, ' ');

TEST(ValveLists, EachValueOnceInTheOrderMetOverTheRecordsInUse) {
    ZaworyImage image = valveImage({
        {"RZP", {"Przelotowy"}, {"15", "20"}, {"1", "2,5"}, {"Gwint"}, {"S1"}},
        {"RZM", {"Mieszający", "Przelotowy"}, {"20", "25"}, {"2,5", "4"}, {"Kołnierz", "Gwint"}, {}},
        // Two records of one name: the name once, both records' values.
        {"RZP", {"Rozdzielający"}, {"32"}, {"6,3"}, {"Gwint"}, {}},
    });
    ValveLists lists = valveLists(image);
    EXPECT_EQ(lists.names, (Texts{"RZP", "RZM"}));
    EXPECT_EQ(lists.kinds, (Texts{"Przelotowy", "Mieszający", "Rozdzielający"}));
    EXPECT_EQ(lists.diameters, (Texts{"15", "20", "25", "32"}));
    EXPECT_EQ(lists.kvsTexts, (Texts{"1", "2,5", "4", "6,3"}));
    EXPECT_EQ(lists.connections, (Texts{"Gwint", "Kołnierz"}));
}

TEST(ValveLists, OnlyTheRecordsInUseCountHoweverTheirNamesSort) {
    // Names that sort before "0" once made the walk count a list item too many.
    std::vector<Valve> valves;
    for (int i = 0; i < 300; ++i) {
        valves.push_back({"-" + std::to_string(i), {"K"}, {std::to_string(i)}, {}, {}, {}});
    }
    ValveLists full = valveLists(valveImage(valves));
    EXPECT_EQ(full.names.size(), 300u);
    EXPECT_EQ(full.diameters.size(), 300u);

    // A record past the first free one is not in use, whatever it holds.
    ZaworyImage gap = valveImage({{"!A", {"K"}, {"15"}, {}, {}, {}},
                                  {"", {"L"}, {"20"}, {}, {}, {}},
                                  {"B", {"M"}, {"25"}, {}, {}, {}}});
    ValveLists lists = valveLists(gap);
    EXPECT_EQ(lists.names, (Texts{"!A"}));
    EXPECT_EQ(lists.kinds, (Texts{"K"}));
    EXPECT_EQ(lists.diameters, (Texts{"15"}));
}

TEST(ValveLists, TheKindsOfAValveEndAtAnEmptyEntryOrOneOfNineteenSpaces) {
    ZaworRec record = valveImage({{"Z", {"A", "B", kNineteenSpaces, "C"}, {}, {}, {}, {}}})[0];
    EXPECT_EQ(valveKinds(record), (Texts{"A", "B"}));

    ZaworyImage image = valveImage({
        {"Z1", {kNineteenSpaces, "A"}, {}, {}, {}, {}},
        {"Z2", {std::string(18, ' '), "B"}, {}, {}, {}, {}},
        {"Z3", {}, {}, {}, {}, {}},
        {"Z4", {"C"}, {}, {}, {}, {}},
    });
    EXPECT_EQ(valveLists(image).kinds, (Texts{std::string(18, ' '), "B", "C"}));
}

TEST(ValveLists, TheKvsListOrdersRoundsAndLeavesOutWhatItCannotOffer) {
    struct Case {
        const char* name;
        Texts kvs;
        Texts items;
    };
    const Case cases[] = {
        {"numeric, not text order", {"100", "16", "2,5"}, {"", "2,5", "16", "100"}},
        {"one item for one value", {"2,5", "2,50"}, {"", "2,5"}},
        {"rounded half up", {"0,125", "6,3", "0,004"}, {"", "0", "0,13", "6,3"}},
        {"the bounds and beyond", {"0", "1000", "1500", "-2", "999,99"}, {"", "999,99"}},
        // A text that is no number is left out and the list goes on.
        {"a decimal point", {"1", "6.3", "10"}, {"", "1", "10"}},
        {"letters and blanks", {"abc", "4", "  "}, {"", "4"}},
        {"too large for the list's precision", {"1E300", "4"}, {"", "4"}},
        {"nothing", {}, {""}},
    };
    for (const Case& c : cases) {
        ZaworyImage image = valveImage({{"Z", {"K"}, {}, c.kvs, {}, {}}});
        EXPECT_EQ(valveLists(image).kvsItems, c.items) << c.name;
    }
}

TEST(ValveLists, AKvsTextIsOfferedUnderItsRoundedTextOrNotAtAll) {
    EXPECT_EQ(offeredKvs("6,30"), "6,3");
    EXPECT_EQ(offeredKvs("4,0"), "4");
    EXPECT_EQ(offeredKvs("0,125"), "0,13");
    EXPECT_EQ(offeredKvs("0,001"), "0");
    for (const char* none : {"6.3", "", "x", "0", "1000", "-1", "1E300"}) {
        EXPECT_EQ(offeredKvs(none), std::nullopt) << none;
    }
}

TEST(ValveLists, APickedValveOffersTheUnionOfItsRecordsEachTextOnceAndAGenuineZero) {
    ZaworyImage image = valveImage({
        {"Z", {"Przelotowy"}, {"65", "50"}, {"0", "6,3"}, {"Gwint"}, {"S1", "S2", "S1"}},
        {"Y", {"Mieszający"}, {"80"}, {"10"}, {"Kołnierz"}, {"S9"}},
        {"Z", {"Przelotowy", "Trójdrogowy"}, {"50", "0"}, {"6,3"}, {"Kołnierz"}, {"S3", "S2"}},
    });
    PickedValve valve = pickedValve(image, "Z");
    EXPECT_EQ(valve.kinds, (Texts{"Przelotowy", "Trójdrogowy"}));
    EXPECT_EQ(valve.diameters, (Texts{"65", "50", "0"}));
    EXPECT_EQ(valve.kvs, (Texts{"0", "6,3"}));
    EXPECT_EQ(valve.connections, (Texts{"Gwint", "Kołnierz"}));
    EXPECT_EQ(valve.actuators, (Texts{"S1", "S2", "S3"}));

    PickedValve none = pickedValve(image, "z");
    EXPECT_TRUE(none.kinds.empty() && none.diameters.empty() && none.actuators.empty());
}

}  // namespace
}  // namespace duvo
