#include "units/PressureUnits.h"

#include "units/Factors.h"

namespace duvo {

namespace {

// Row: the value's unit; column: the result's unit.
constexpr Factor kFactors[5][5] = {
    {{1}, {0.001}, {0.000001}, {0.00001}, {0.00001}},
    {{1000}, {1}, {0.001}, {0.01}, {0.01}},
    {{1000000}, {1000}, {1}, {10}, {10}},
    {{100000}, {100}, {0.1}, {1}, {1}},
    {{100000}, {100}, {0.1}, {1}, {1}},
};

double convertPressure(int from, int to, double x) {
    return applyFactor(kFactors[from][to], x);
}

}  // namespace

std::string pressureResult(const ConverterInput& input) {
    return tableResult(convertPressure, input);
}

}  // namespace duvo
