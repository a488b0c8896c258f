#pragma once
// Flow units of the converter, by their position in its unit lists. The value
// may also be a heat load in kW: with a temperature drop at the receiver it
// gives the water flow that carries the load.

#include <array>

#include "units/ConverterInput.h"

namespace duvo {

inline constexpr std::array<const char*, 7> kFlowValueUnits = {"m3/h",  "m3/min", "m3/s", "l/h",
                                                               "l/min", "l/s",    "kW"};
inline constexpr std::array<const char*, 6> kFlowResultUnits = {"m3/h", "m3/min", "m3/s",
                                                                "l/h",  "l/min",  "l/s"};
// The position of "kW" among the value's units.
inline constexpr int kHeatLoad = 6;

// A flow, or with "kW" a heat load: the water flow that carries it across the
// temperature drop, density 1000 kg/m3, specific heat 4190 J/(kg K). A heat
// load needs a drop above 0: an empty or negative drop gives no result, a
// drop of 0 fails as a division by zero.
std::string flowResult(const ConverterInput& input);

}  // namespace duvo
