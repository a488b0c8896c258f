#include "common/Zaokraglij.h"

namespace duvo::rounding_detail {

double runtimePow10(int n) {
    return static_cast<double>(std::pow(10.0L, static_cast<X>(n)));
}

}  // namespace duvo::rounding_detail
