#pragma once
// Results of one state that both the calculation and the Kvs and diameter
// picks show: the diameter list of a Kvs and the flow velocity.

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

}  // namespace duvo
