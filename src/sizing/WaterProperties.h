#pragma once
// Water properties of one state on the water tab, from T (K) and the absolute
// p1 (kPa): critical pressure, vapour pressure (a Magnus formula), density
// (at atmospheric pressure, then corrected for compressibility) and kinematic
// viscosity, each shown rounded and kept as the rounded value.

#include <string>

#include "sizing/ZmienneObliczen.h"

namespace duvo {

// The texts of the state's four property edits. The step fills them in the
// order it writes the edits, so after a failure they hold what was shown.
struct WaterPropertyTexts {
    std::string pc;
    std::string pv;
    std::string rho;
    std::string nu;  // in 10^-6 m2/s
};

// Reads T and p1; sets t, pc, pv, FF, rho, nu, zaokr and the intermediates.
// A temperature at or below -237 °C (only a sizing case in K can bring one)
// has no vapour pressure: it fails with FpFailure before the formula, so the
// run ends through its catch-all without math-error boxes.
void waterProperties(ZmienneObliczen& z, WaterPropertyTexts& out);

}  // namespace duvo
