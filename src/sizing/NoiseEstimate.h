#pragma once
// The A-weighted hydrodynamic noise level outside the outlet pipe of one
// state: a sound power level from flow, pressure drop and density (with a
// cavitation term from xF = 0.5 on), five octave bands from 500 to 8000 Hz
// lowered by the pipe wall's transmission loss and damping and A-weighted,
// their energy sum, and a distance term.

#include <string>

#include "sizing/ZmienneObliczen.h"

namespace duvo {

// The level is formed only while the tab's "Grubość ścianki na wylocie" box
// is ticked and the tab's diameters were read in this run ("Znajomość
// średnic" ticked), so D2 is this state's; otherwise the run does not call
// noiseLevel and the state's noise field stays empty.
bool noiseDue(bool wallThicknessTicked, bool diametersKnown);

// Precondition: noiseDue. Reads p1, p2, Q, pv, FF, FL and D2 of the state's
// computation, the wall thickness text (mm) and the state's density edit text
// (kg/m3). Writes dP (Pa), xF and, when cavitating, dPmax (the noise limit).
// Returns the noise field's text, rounded to 2 decimals, or an empty text for
// flashing flow (p1 at or below pv, or xF of 1 and more), for which the
// estimate has no meaning. Other inputs without a finite level (a density or
// wall thickness of 0) fail with FpFailure after the runtime's math-error
// reports; a text that is not a number fails with EConvertError.
std::string noiseLevel(ZmienneObliczen& z, const std::string& wallThicknessText,
                       const std::string& densityText);

}  // namespace duvo
