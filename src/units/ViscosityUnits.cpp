#include "units/ViscosityUnits.h"

#include "units/Factors.h"

namespace duvo {

namespace {

// Row: the value's unit; column: the result's unit.
constexpr Factor kFactors[3][3] = {
    {{1}, {10000}, {1000000}},
    {{0.0001}, {1}, {100}},
    {{0.000001}, {0.01}, {1}},
};

double convertViscosity(int from, int to, double x) {
    return applyFactor(kFactors[from][to], x);
}

}  // namespace

std::string viscosityResult(const ConverterInput& input) {
    return tableResult(convertViscosity, input);
}

}  // namespace duvo
