#pragma once
// What a hand-off from a tab of the sizing window puts on the order sheet: the
// inputs and results of each operating state, and the tab's units and valve
// characteristic.

#include "sizing/TabState.h"
#include "sizing_form/Dobor_zaworu.h"

namespace duvo {

// Writes every row of each ticked state whose condition holds, on both forms;
// the other rows of that state, and every row of a state not ticked, go back
// to their design text, so that the sheet never mixes two sizings. The
// parameter check's rows and the engineer's lines are left alone.
void copyToOrderSheet(TForm4& f, Tab tab);

}  // namespace duvo
