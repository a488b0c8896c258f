#pragma once
// The actuator filters of the proposal window over the actuators on offer,
// the names in ListBox1, and the filters set in `kolejnoscFiltrow`.

#include "proposal/Propozycja_zaworu.h"

namespace duvo {

// Shows what the filters set give: the result lists ListBox2 to ListBox4
// rebuilt, only the list narrowed by every filter set visible, and each
// filter offering "" and its values, keeping its choice. A list hidden or
// rebuilt keeps no pick.
void showFilterResult(TForm5& f);

// No filter set: every filter offers "" and every value of its column over
// the actuators on offer, none chosen.
void offerActuatorFilters(TForm5& f);

}  // namespace duvo
