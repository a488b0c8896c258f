#pragma once
// Six actuators to narrow by control type, feedback signal and supply
// voltage. E is borne by two records, the second one last, and lists 24 twice.

#include "catalogue/CatalogueBuilder.h"

namespace duvo::test {

inline std::vector<Actuator> cascadeActuators() {
    return {
        {"A", {"P", "3P"}, {"F1"}, {"24", "230"}, {}},
        {"B", {"P"}, {"F1", "F2"}, {"230"}, {}},
        {"E", {"M"}, {"F2"}, {"230"}, {}},
        {"C", {"3P"}, {"F2"}, {"24"}, {}},
        {"D", {"P", "M"}, {"F3", "F1"}, {"24"}, {}},
        {"F", {"3P"}, {"F1"}, {"24"}, {}},
        {"E", {"P"}, {"F3"}, {"24", "24"}, {}},
    };
}

}  // namespace duvo::test
