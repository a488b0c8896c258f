#include "catalogue/CatalogueViews.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/CatalogueLists.h"
#include "support/CatalogueFixtures.h"

namespace duvo {
namespace {

using Strings = std::vector<std::string>;

TEST(CatalogueViews, TwoValvesOfOneNameShowTheirListsTogetherInFileOrder) {
    ZaworyImage image = test::zaworyWith(4, 2);
    setCellText(image[3].rows[0], ZaworColumn::nazwa, "Z1");
    setCellText(image[1].rows[1], ZaworColumn::nazwa, "Z1-bis");

    ZaworView view = zaworView(image, "Z1");
    EXPECT_EQ(view.nazwa, (Strings{"Z1", "Z1-bis", "Z1"}));
    EXPECT_EQ(view.rodzaj, (Strings{"Rodzaj 1", "Rodzaj 3"}));
    EXPECT_EQ(view.srednica, (Strings{"100", "101", "300", "301"}));
    EXPECT_EQ(view.kvs, (Strings{"1,0", "1,1", "3,0", "3,1"}));
    EXPECT_EQ(view.przylacze, (Strings{"Przyłącze 1/0", "Przyłącze 1/1", "Przyłącze 3/0", "Przyłącze 3/1"}));
    EXPECT_EQ(view.silownik, (Strings{"S1/0", "S1/1", "S3/0", "S3/1"}));

    EXPECT_EQ(zaworView(image, "z1").nazwa, Strings{}) << "names compare exactly";
}

TEST(CatalogueViews, TheValveViewLooksAtAllRecordsAndEveryActuatorRow) {
    ZaworyImage image = test::zaworyWith(3, 1);
    // A record past a free one still shows.
    setCellText(image[1].rows[0], ZaworColumn::nazwa, "");
    setCellText(image[299].rows[0], ZaworColumn::nazwa, "Z2");
    setCellText(image[299].rows[0], ZaworColumn::kvs, "9");
    // Actuator types: every row up to the last, empty cells and cells of
    // exactly 20 spaces left out; the other columns stop at their first gap.
    ZaworRec& r = image[2];
    setCellText(r.rows[1], ZaworColumn::silownik, std::string(20, ' '));
    setCellText(r.rows[2], ZaworColumn::silownik, std::string(19, ' '));
    setCellText(r.rows[4], ZaworColumn::silownik, std::string(21, ' '));
    setCellText(r.rows[49], ZaworColumn::silownik, "Ostatni");
    setCellText(r.rows[5], ZaworColumn::kvs, "po przerwie");

    ZaworView view = zaworView(image, "Z2");
    EXPECT_EQ(view.silownik, (Strings{"S2/0", std::string(19, ' '), std::string(21, ' '), "Ostatni"}));
    EXPECT_EQ(view.kvs, (Strings{"2,0", "9"}));
}

TEST(CatalogueViews, TheActuatorViewStopsAtTheFirstFreeRecord) {
    SilownikiImage image = test::silownikiWith(5, 15);
    setCellText(image[4].rows[0], SilownikColumn::nazwa, "S1");
    SilownikView both = silownikView(image, "S1");
    ASSERT_EQ(both.sterowanie.size(), 30u);
    EXPECT_EQ(both.sterowanie.front(), "Sterowanie 1/0");
    EXPECT_EQ(both.sterowanie[15], "Sterowanie 4/0");
    EXPECT_EQ(both.dodatki.back(), "Dodatek 4/14");

    setCellText(image[2].rows[0], SilownikColumn::nazwa, "");
    SilownikView first = silownikView(image, "S1");
    EXPECT_EQ(first.napiecie.size(), 15u);
    EXPECT_EQ(first.sprzezenie.back(), "Sprzężenie 1/14");
}

}  // namespace
}  // namespace duvo
