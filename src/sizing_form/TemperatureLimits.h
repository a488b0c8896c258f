#pragma once
// The admissible range of the medium temperature beside each tab's
// temperature inputs: from 5 °C up to the boiling temperature of water at the
// nominal inlet pressure (the other-liquids tab uses the same water curve and
// has no lower limit).

#include <array>
#include <optional>
#include <string>

namespace duvo {

// The water tab's upper limit in °C, 1 decimal; the water results reset
// rebuilds the range labels from it when the temperature unit changes.
extern float TempMaxWody;

// Boiling temperature of water in °C at p kPa, rounded half up to 1 decimal,
// never below 0; none for p <= 0.
std::optional<double> TempWrzenia(double p);

// The limit for a nominal p1 text typed in kPa or bar. The typed value is
// taken as it stands, gauge or absolute alike. A text that is not a number
// fails with EConvertError.
std::optional<double> upperTemperatureLimit(const std::string& p1, bool bar);

// A limit of the water range as the labels show it in "K" or "*C".
std::string lowerLimitText(bool kelvin);
std::string upperLimitText(double celsius, bool kelvin);

// The temperatures of the nominal, minimal and maximal state against a range
// read back from the labels. A text that is not a number counts as 0 and each
// one is counted, for its own message.
struct TemperatureVerdict {
    bool outside = false;
    int notNumbers = 0;
};

// Water: an empty temperature counts as the lower limit.
TemperatureVerdict checkWaterTemperatures(const std::string& minText, const std::string& maxText,
                                          const std::array<std::string, 3>& temperatures);

// Other liquids: no lower limit; an empty temperature counts as the upper one.
TemperatureVerdict checkOtherLiquidsTemperatures(const std::string& maxText,
                                                 const std::array<std::string, 3>& temperatures);

}  // namespace duvo
