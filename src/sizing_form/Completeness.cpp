#include "sizing_form/Completeness.h"

namespace duvo {

std::optional<bool> completenessDecision(const std::array<StateMarks, 3>& states) {
    std::optional<bool> enabled;
    bool incompleteSeen = false;
    bool completeSeen = false;
    for (const StateMarks& s : states) {
        if (s.ticked) {
            if (s.complete) {
                completeSeen = true;
                enabled = true;
            } else {
                incompleteSeen = true;
            }
        } else if (s.complete && !completeSeen) {
            enabled = false;
        }
    }
    if (incompleteSeen) {
        enabled = false;
    }
    return enabled;
}

}  // namespace duvo
