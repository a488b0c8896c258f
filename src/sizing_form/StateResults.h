#pragma once
// Results of one state that both the calculation and the Kvs and diameter
// picks show: the diameter list of a Kvs and the flow velocity; and a tab's
// results taken away when its inputs change their meaning.

#include <string>
#include <vector>

#include "sizing_form/StateControls.h"

namespace duvo {

// The state's diameter list holds these texts (in the list's sorted order)
// with its first selected.
void fillDiameters(const StateControls& c, const std::vector<std::string>& diameters);

// The velocity through the diameter for the state's flow, with the label's
// background and the edit's font red above 3 m/s and normal otherwise.
void showVelocity(const StateControls& c, const TabControls& t, const std::string& diameterText);

// Empties the tab's verdicts, and the Kv, Kvs and diameter lists, velocity,
// travel and noise of every state; hides the "<3m/s" labels; disables the
// kind list, the proposal and the parameter check. The inputs, properties and
// covers stay, and no input rule runs.
void clearResults(TForm4& f, Tab tab);

}  // namespace duvo
