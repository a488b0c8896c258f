#pragma once
// A small valve and actuator catalogue for the proposal window's tests.

#include "catalogue/CatalogueBuilder.h"

namespace duvo::test {

inline std::vector<Valve> smallValves() {
    return {
        {"RZP-1", {"Przelotowy"}, {"15", "20"}, {"2,5", "4"}, {"Gwint"}, {"SEL-6", "SEL-10"}},
        {"RZM-1", {"Mieszający"}, {"20", "25"}, {"4", "6,30"}, {"Kołnierz PN16"}, {"SEL-10", "SPN-12"}},
        {"RZP-2",
         {"Przelotowy", "Trójdrogowy"},
         {"65", "50"},
         {"16", "25", "100"},
         {"Kołnierz PN16", "Kołnierz PN25"},
         {"SEL-25", "BRAK", "SEL-25"}},
    };
}

inline std::vector<Actuator> smallActuators() {
    return {
        {"SEL-6",
         {"Analogowe 0-10 V", "Trójpunktowe"},
         {"0-10 V", "Brak"},
         {"230 V AC", "24 V AC"},
         {"Pokrętło"}},
        {"SEL-10",
         {"Analogowe 0-10 V", "Analogowe 4-20 mA"},
         {"0-10 V", "4-20 mA"},
         {"24 V AC"},
         {"Pokrętło", "Wskaźnik"}},
        {"SEL-25", {"Trójpunktowe"}, {"Potencjometr"}, {"230 V AC"}, {}},
        {"SPN-12", {"Pneumatyczne"}, {"4-20 mA"}, {"24 V DC"}, {"Filtr"}},
    };
}

}  // namespace duvo::test
