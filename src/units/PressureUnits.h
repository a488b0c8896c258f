#pragma once
// Pressure units of the converter, by their position in its unit lists. "at"
// counts as exactly 1 bar.

#include <array>

#include "units/ConverterInput.h"

namespace duvo {

inline constexpr std::array<const char*, 5> kPressureUnits = {"Pa", "kPa", "MPa", "at", "bar"};

std::string pressureResult(const ConverterInput& input);

}  // namespace duvo
