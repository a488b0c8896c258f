#pragma once
// The flow coefficient Kv of one state by the liquid sizing equations of
// IEC 60534-2-1 (Q in m3/h, pressures in kPa, diameters in mm, viscosity in
// m2/s): the turbulent Kv, choked or not, and with the diameters known the
// correction for non-turbulent flow or for the piping geometry.

#include <string>
#include <vector>

#include "sizing/TabState.h"
#include "sizing/ZmienneObliczen.h"

namespace duvo {

// The liquid critical pressure ratio factor FF from pv and pc.
void computeFF(ZmienneObliczen& z);

struct FlowCoefficientResult {
    // The state's Kv edit as the step leaves it; empty means cleared. Filled as
    // the step goes: after a failure it holds what the edit showed then.
    std::string kvText;
    // The working Kv: above 0 the catalogue offer follows, 0 it does not. On
    // the water tab it is also the Kv cell of the working quantities; the
    // other-liquids tab holds it in the run and leaves that cell alone.
    double workingKv = 0;
    // Diameter messages, in the order shown (at most one); the Kv edit is
    // empty whenever one of them is shown.
    std::vector<std::string> messages;
    // Sets the run's diameter-error flag.
    bool diameterError = false;
};

// Reads p1, p2, Q, rho, pv, nu, FL, Fd, FF and, with the diameters known, d,
// D1 and D2. Writes dPmax, dP, rhoRel, the raw Kv, zaokr, Kv (water tab),
// Rev and the piping terms. A division by zero, an invalid operation, a store
// that overflows or a NaN met by a comparison fails with FpFailure; so does a
// non-turbulent iteration that has not ended after 1000 passes.
void flowCoefficient(ZmienneObliczen& z, Tab tab, State state, bool diametersKnown,
                     FlowCoefficientResult& out);

// The same step with every operation checked as it happens. flowCoefficient
// comes to the same end (cells, texts, messages, failure and math reports)
// faster where the piping correction iterates, and falls back on this one.
void flowCoefficientChecked(ZmienneObliczen& z, Tab tab, State state, bool diametersKnown,
                            FlowCoefficientResult& out);

}  // namespace duvo
