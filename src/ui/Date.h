#pragma once
// A calendar date.

#include <compare>

namespace duvo {

struct TDate {
    int Year = 0;
    int Month = 0;  // 1..12
    int Day = 0;    // 1..31
    bool operator==(const TDate&) const = default;
    auto operator<=>(const TDate&) const = default;
};

}  // namespace duvo
