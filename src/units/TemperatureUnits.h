#pragma once
// Temperature units of the converter, by their position in its unit lists.
// From "F" to "K" the offset is 255.38, so that way comes out about 0.0078 K
// above "F" to "*C" plus 273.15.

#include <array>

#include "units/ConverterInput.h"

namespace duvo {

inline constexpr std::array<const char*, 3> kTemperatureUnits = {"*C", "K", "F"};

std::string temperatureResult(const ConverterInput& input);

}  // namespace duvo
