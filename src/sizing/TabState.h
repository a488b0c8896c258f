#pragma once
// The six cases of a sizing: two tabs by three operating states. Several steps
// differ by case (constant widths, rounding, message texts), so every step
// takes both explicitly.

#include <array>

namespace duvo {

enum class Tab { Water, OtherLiquids };

// Taken in this order by a run; the window shows them minimal, nominal, maximal.
enum class State { Nominal, Minimal, Maximal };

// The states in run order.
inline constexpr std::array<State, 3> kStates = {State::Nominal, State::Minimal, State::Maximal};

}  // namespace duvo
