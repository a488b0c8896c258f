#include "sizing_form/LiquidProperties.h"

#include "common/NumberText.h"
#include "common/Zaokraglij.h"

namespace duvo {

namespace {

// The text read as a 32-bit value, then rounded half up to n decimals.
double rounded(const std::string& text, int n) {
    return Zaokraglij(st32(StrToFloat(text)), n);
}

}  // namespace

LiquidProperties liquidProperties(const LiquidRow& row) {
    const double rho = rounded(row.gestosc, 2);
    const double t = rounded(row.temperatura, 2);
    const double nu = rounded(row.lepkosc, 3);
    const double pv = rounded(row.cos, 2);
    const double pc = rounded(row.cos1, 2);
    return {FloatToStr(rho), FloatToStr(t), FloatToStr(nu), FloatToStr(pv), FloatToStr(pc)};
}

}  // namespace duvo
