#include "units/FlowUnits.h"

#include "common/NumberText.h"
#include "common/Precision.h"
#include "units/ConverterValue.h"
#include "units/Factors.h"

namespace duvo {

namespace {

// Row: the value's unit; column: the result's unit. Fractions are the double
// quotients; a product applies its left factor first.
constexpr Factor kFactors[6][6] = {
    {{1}, {1.0 / 60}, {1.0 / 3600}, {1000}, {1.0 / 60, 1000}, {1.0 / 3600, 1000}},
    {{60}, {1}, {1.0 / 60}, {1000, 60}, {1000}, {1.0 / 60, 1000}},
    {{3600}, {60}, {1}, {1000, 3600}, {1000, 60}, {1000}},
    {{0.001}, {1.0 / 60000}, {1.0 / 3600000}, {1}, {1.0 / 60}, {1.0 / 3600}},
    {{60, 0.001}, {0.001}, {1.0 / 60000}, {60}, {1}, {1.0 / 60}},
    {{3600, 0.001}, {60, 0.001}, {0.001}, {3600}, {60}, {1}},
};

constexpr int kCubicMetresPerHour = 0;

double convertFlow(int from, int to, double x) {
    return applyFactor(kFactors[from][to], x);
}

double heatLoadFlow(double load, double drop, int to) {
    // The flow in m3/h is held as a double before it takes the result's unit.
    const double perHour = st64(fdiv((X)load * 1000 * 3600, (X)drop * 1000 * 4190));
    return applyFactor(kFactors[kCubicMetresPerHour][to], perHour);
}

}  // namespace

std::string flowResult(const ConverterInput& input) {
    if (input.from != kHeatLoad) {
        return tableResult(convertFlow, input);
    }
    if (input.value.empty() || input.drop.empty()) {
        return "";
    }
    const double load = converterValue(input.value);
    const double drop = converterValue(input.drop);
    if (drop < 0) {
        return "";
    }
    return FloatToStr(heatLoadFlow(load, drop, input.to));
}

}  // namespace duvo
