#pragma once
// A conversion factor written as one or two decimal constants, applied to the
// value in the order written, in extended precision, and stored as a double.

#include "common/Precision.h"

namespace duvo {

struct Factor {
    double first;
    double second = 1;
};

inline double applyFactor(Factor f, X x) {
    return st64(x * (X)f.first * (X)f.second);
}

}  // namespace duvo
