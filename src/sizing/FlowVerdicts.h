#pragma once
// The tab's two verdicts after a computed state: the danger of cavitation
// (dP against 0.6·(p1 − pv)) and the flow regime (Rev against 10000).

#include <string>

#include "sizing/ZmienneObliczen.h"

namespace duvo {

struct FlowVerdicts {
    // The regime memo, written first; empty when the state's diameters were not
    // read, since then no Reynolds number belongs to the state.
    std::string regime;
    std::string cavitation;
};

// Reads p1, p2, pv and Rev; overwrites dPmax with the cavitation limit and dP.
FlowVerdicts flowVerdicts(ZmienneObliczen& z, bool diametersKnown);

}  // namespace duvo
