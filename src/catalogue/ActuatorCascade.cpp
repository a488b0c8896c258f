#include "catalogue/ActuatorCascade.h"

#include <algorithm>
#include <iterator>

#include "catalogue/NamedRecords.h"

namespace duvo {

namespace {

using Actuators = NamedRecords<SilownikRec>;

std::vector<std::string> narrow(const Actuators& actuators, const std::vector<std::string>& names,
                                const FilterOrder& filters) {
    std::vector<std::string> out;
    for (const std::string& name : names) {
        bool matches = std::all_of(filters.begin(), filters.end(), [&](const ActuatorFilter& f) {
            return actuators.lists(name, f.column, f.value);
        });
        if (matches) {
            out.push_back(name);
        }
    }
    return out;
}

FilterOrder without(const FilterOrder& order, SilownikColumn column) {
    FilterOrder out;
    std::copy_if(order.begin(), order.end(), std::back_inserter(out),
                 [column](const ActuatorFilter& f) { return f.column != column; });
    return out;
}

}  // namespace

FilterOrder chooseFilter(FilterOrder order, SilownikColumn column, const std::string& value) {
    if (value.empty()) {
        return without(order, column);
    }
    auto set = std::find_if(order.begin(), order.end(),
                            [column](const ActuatorFilter& f) { return f.column == column; });
    if (set != order.end()) {
        set->value = value;
    } else {
        order.push_back({column, value});
    }
    return order;
}

CascadeView actuatorCascade(const SilownikiImage& image, const std::vector<std::string>& offer,
                            const FilterOrder& order) {
    Actuators actuators(image);
    CascadeView view;
    view.lists[0] = offer;
    view.shown = std::min(order.size(), view.lists.size() - 1);
    for (std::size_t k = 1; k <= view.shown; ++k) {
        view.lists[k] = narrow(actuators, view.lists[k - 1], {order[k - 1]});
    }
    for (std::size_t i = 0; i < kFilterColumns.size(); ++i) {
        std::vector<std::string> matching = narrow(actuators, offer, without(order, kFilterColumns[i]));
        view.options[i] = actuators.entries(matching, kFilterColumns[i]);
    }
    return view;
}

}  // namespace duvo
