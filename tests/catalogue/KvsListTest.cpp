#include "catalogue/KvsList.h"

#include <gtest/gtest.h>

#include "common/NumberText.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;

Texts build(const Texts& catalogue) {
    Texts list;
    buildKvsList(catalogue, list);
    return list;
}

TEST(KvsList, OrdersRoundsAndLeavesOutWhatCannotBeOffered) {
    struct Case {
        const char* name;
        Texts catalogue;
        Texts list;
    };
    const Case cases[] = {
        {"two valves", {"0,4", "1", "2,5", "1,6", "4", ""}, {"", "0,4", "1", "1,6", "2,5", "4"}},
        {"rounded to 2 decimals", {"4,0", "0,125", "6,30"}, {"", "0,13", "4", "6,3"}},
        {"the markers and beyond", {"1000", "1500", "0", "-3", "10"}, {"", "10"}},
        {"a value equal to one listed", {"2,5", "2,50", "2,5"}, {"", "2,5"}},
        // Different values with one text give one item.
        {"one text once", {"2,5", "2,501", "2,496"}, {"", "2,5"}},
        // Below 0,005 a value is offered as 0; the marker is the one removed.
        {"a tiny value", {"0,003", "1"}, {"", "0", "1"}},
        {"nothing", {}, {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(build(c.catalogue), c.list) << c.name;
    }
}

TEST(KvsList, ATextThatIsNotANumberFailsWithThePartialList) {
    Texts list;
    EXPECT_THROW(buildKvsList({"1", "  ", "2"}, list), EConvertError);
    EXPECT_EQ(list, (Texts{"", "0", "1", "1000"}));
}

TEST(KvsItemText, GivesTheTextACatalogueKvsIsOfferedUnder) {
    EXPECT_EQ(kvsItemText("4,0"), "4");
    EXPECT_EQ(kvsItemText("6,30"), "6,3");
    EXPECT_EQ(kvsItemText("0,125"), "0,13");
    EXPECT_THROW(kvsItemText("DN 15"), EConvertError);
}

}  // namespace
}  // namespace duvo
