#pragma once
// Text order of sorted lists: as a Polish desktop sorts, letter case ignored,
// Polish letters right after their base letter, character by character (so
// "10" comes before "2,5"), the empty text first.

#include <string_view>

namespace duvo {

// Negative, zero or positive as a sorts before, with or after b.
int polishCompare(std::string_view a, std::string_view b);

// Equal texts once letter case is folded; everything else must match exactly.
bool sameTextIgnoringCase(std::string_view a, std::string_view b);

}  // namespace duvo
