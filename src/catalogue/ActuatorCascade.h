#pragma once
// The actuator filters of the proposal window: the engineer narrows the
// actuators on offer by control type, feedback signal and supply voltage, in
// any order. One rule gives every list from the actuators on offer and the
// filters set, in the order they were set:
// - list 0 is the offer; list k is the offer narrowed by the first k filters;
//   the list on show is the one narrowed by every filter set;
// - each filter offers the distinct values of its column over the actuators
//   on offer that match the other filters set.
// An actuator is a name: it matches a filter when some record in use that
// bears the name lists the value in the filter's column, exactly.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "catalogue/CatalogueImage.h"

namespace duvo {

// The columns of the three filters: control type, feedback signal, supply voltage.
inline constexpr std::array<SilownikColumn, 3> kFilterColumns{
    SilownikColumn::sterowanie, SilownikColumn::sprzezenie, SilownikColumn::napiecie};

struct ActuatorFilter {
    SilownikColumn column;
    std::string value;
    bool operator==(const ActuatorFilter&) const = default;
};

// The filters set, in the order the engineer set them; each column at most once.
using FilterOrder = std::vector<ActuatorFilter>;

// The order after the engineer chooses a value in the filter of the column:
// "" takes the filter out; a value sets it, in its place when it was set
// already and last otherwise.
FilterOrder chooseFilter(FilterOrder order, SilownikColumn column, const std::string& value);

struct CascadeView {
    // lists[0] the offer, lists[k] the offer narrowed by the first k filters
    // of the order, in the offer's order; the lists past the order are empty.
    std::array<std::vector<std::string>, 4> lists;
    // The list on show: the number of filters set.
    std::size_t shown = 0;
    // For each column of kFilterColumns: its values, each once in the order
    // met, over the actuators on offer that match the other filters set.
    std::array<std::vector<std::string>, 3> options;
};

// The offer names each actuator once; a name that no record in use bears
// matches no filter and offers nothing.
CascadeView actuatorCascade(const SilownikiImage& image, const std::vector<std::string>& offer,
                            const FilterOrder& order);

}  // namespace duvo
