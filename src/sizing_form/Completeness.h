#pragma once
// Whether a tab's "OBLICZ" may run, judged state by state in the order
// nominal, minimal, maximal: a ticked state that is incomplete always
// disables it, a ticked complete state enables it, and a state that is not
// ticked counts only when its texts are complete.

#include <array>
#include <optional>

namespace duvo {

struct StateMarks {
    bool ticked = false;
    bool complete = false;
};

// "OBLICZ" enabled (true), disabled (false), or left as it was (none: no state
// ticked and none complete).
std::optional<bool> completenessDecision(const std::array<StateMarks, 3>& states);

}  // namespace duvo
