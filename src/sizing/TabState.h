#pragma once
// The six cases of a sizing: two tabs by three operating states. Several steps
// differ by case (constant widths, rounding, message texts), so every step
// takes both explicitly.

namespace duvo {

enum class Tab { Water, OtherLiquids };

// Taken in this order by a run; the window shows them minimal, nominal, maximal.
enum class State { Nominal, Minimal, Maximal };

}  // namespace duvo
