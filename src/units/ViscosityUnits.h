#pragma once
// Kinematic viscosity units of the converter, by their position in its unit lists.

#include <array>

#include "units/ConverterInput.h"

namespace duvo {

inline constexpr std::array<const char*, 3> kViscosityUnits = {"m2/s", "cm2/s", "mm2/s"};

std::string viscosityResult(const ConverterInput& input);

}  // namespace duvo
