#pragma once
// The read step of a computed state: the typed texts become the working
// quantities in the internal units (kPa absolute, m3/h, K on the water tab).
// Every conversion fails with EConvertError on a text that is not a number,
// which the calculate handler's catch-all answers.

#include <string>

#include "sizing/TabState.h"
#include "sizing/ZmienneObliczen.h"

namespace duvo {

// The pressure check before a state is computed: p1 and p2 as typed (both
// share one unit and one mode), held as 32-bit floats. False rejects the state,
// equal pressures included.
bool inletAboveOutlet(const std::string& p1Text, const std::string& p2Text);

struct StateInputs {
    std::string p1, p2, Q, T;
    // The tab's "Znajomość średnic" box and its three diameter edits.
    bool diametersKnown = false;
    std::string d, D1, D2;
    std::string FL, Fd;
    // Units as the tab's combos show them, and the gauge mode (`Nadcisnienie`).
    bool p1InBar = false;
    bool p2InBar = false;
    bool flowInLitresPerMinute = false;
    bool temperatureInCelsius = false;  // water tab only
    bool gauge = false;
};

// Stores p1, p2, Q, (D1, D2, d), T, FL and Fd, then converts the units and
// adds 101.3 kPa to both pressures in gauge mode. Without the diameters known
// d, D1 and D2 keep their earlier values; on the other-liquids tab T stays as
// typed.
void readInputs(ZmienneObliczen& z, Tab tab, const StateInputs& in);

struct LiquidPropertyTexts {
    std::string pv, rho, nu, pc;  // nu in 10^-6 m2/s, as the edit holds it
};

// The other-liquids tab's properties, used as typed (unrounded), then FF.
void readLiquidProperties(ZmienneObliczen& z, const LiquidPropertyTexts& in);

}  // namespace duvo
