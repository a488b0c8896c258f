#pragma once
// The three actuator filters of the proposal window over the actuators on
// offer, the names in ListBox1.

#include "proposal/Propozycja_zaworu.h"

namespace duvo {

// Each filter offers "" and every value of its column over the actuators on
// offer; none is set.
void offerActuatorFilters(TForm5& f);

}  // namespace duvo
