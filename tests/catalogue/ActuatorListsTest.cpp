#include "catalogue/ActuatorLists.h"

#include <gtest/gtest.h>

#include "catalogue/CatalogueBuilder.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;
using test::actuatorImage;

SilownikiImage catalogue() {
    return actuatorImage({
        {"S1", {"P", "3P"}, {"F1"}, {"24", "230", "24"}, {"Grzałka", "Pokrętło"}},
        {"S2", {"3P"}, {"F2", "F1"}, {"230"}, {}},
        {"S1", {"Modbus", "P"}, {"F3"}, {"400"}, {"Pokrętło"}},
        {"", {"X"}, {"FX"}, {"12"}, {}},
        {"S9", {"Y"}, {"FY"}, {"48"}, {}},
    });
}

TEST(ActuatorLists, NamesEachActuatorInUseOnce) {
    EXPECT_EQ(actuatorNames(catalogue()), (Texts{"S1", "S2"}));
    EXPECT_TRUE(actuatorNames(SilownikiImage{}).empty());
}

TEST(ActuatorLists, APickedActuatorOffersEachOptionOnceAndEveryAdditionalParameter) {
    PickedActuator s1 = pickedActuator(catalogue(), "S1");
    EXPECT_EQ(s1.sterowanie, (Texts{"P", "3P", "Modbus"}));
    EXPECT_EQ(s1.sprzezenie, (Texts{"F1", "F3"}));
    EXPECT_EQ(s1.napiecie, (Texts{"24", "230", "400"}));
    EXPECT_EQ(s1.dodatki, (Texts{"Grzałka", "Pokrętło", "Pokrętło"}));

    PickedActuator none = pickedActuator(catalogue(), "s1");
    EXPECT_TRUE(none.sterowanie.empty() && none.sprzezenie.empty() && none.napiecie.empty() &&
                none.dodatki.empty());
}

}  // namespace
}  // namespace duvo
