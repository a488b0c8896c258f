#pragma once
// The actuator catalogue as the proposal window offers it: the actuator types
// and what one actuator offers.

#include <string>
#include <vector>

#include "catalogue/CatalogueImage.h"

namespace duvo {

// Each actuator type in use once, in the order of its first record.
std::vector<std::string> actuatorNames(const SilownikiImage& image);

// The options of one actuator over every record that bears its name: the
// control types, feedback signals and voltages each once, the additional
// parameters every one.
struct PickedActuator {
    std::vector<std::string> sterowanie;
    std::vector<std::string> sprzezenie;
    std::vector<std::string> napiecie;
    std::vector<std::string> dodatki;
};

PickedActuator pickedActuator(const SilownikiImage& image, const std::string& name);

}  // namespace duvo
