#include "units/TemperatureUnits.h"

#include "common/Precision.h"

namespace duvo {

namespace {

using Formula = X (*)(X x);

const X kFiveNinths = (X)(5.0 / 9.0);

X same(X x) {
    return x;
}

// Row: the value's unit; column: the result's unit. Each formula runs in the
// order written, in extended precision.
constexpr Formula kFormulas[3][3] = {
    {same, [](X x) { return x + (X)273.15; }, [](X x) { return x * (X)1.8 + (X)32.0; }},
    {[](X x) { return x - (X)273.15; }, same, [](X x) { return x * (X)1.8 - (X)459.67; }},
    {[](X x) { return (x - (X)32.0) * kFiveNinths; }, [](X x) { return x * kFiveNinths + (X)255.38; }, same},
};

double convertTemperature(int from, int to, double x) {
    return st64(kFormulas[from][to](x));
}

}  // namespace

std::string temperatureResult(const ConverterInput& input) {
    return tableResult(convertTemperature, input);
}

}  // namespace duvo
