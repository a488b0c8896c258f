#pragma once
// The runtime's math functions with its error reporting: a domain, singularity
// or overflow error shows "%s: %s error" and the calculation goes on with the
// runtime's default result; an underflow gives 0 silently.

#include <cmath>
#include <functional>
#include <string>

#include "common/Precision.h"

namespace duvo {

using MathErrorReporter = std::function<void(const std::string& text)>;

// Installed by the platform; without one the report goes to the error stream.
void setMathErrorReporter(MathErrorReporter reporter);

X m_log(double x);
X m_log10(double x);
X m_exp(double x);
X m_pow(double x, double y);

namespace math_detail {
X sqrtOfNegative();
}  // namespace math_detail

// Inline, as the flow coefficient takes many roots.
inline X m_sqrt(double x) {
    if (x < 0) [[unlikely]] {
        return math_detail::sqrtOfNegative();
    }
    return std::sqrt(static_cast<X>(x));
}

}  // namespace duvo
