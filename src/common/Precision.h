#pragma once
// The calculations run in x87 80-bit extended precision between stores and
// round each stored quantity to its declared width. Floating-point exceptions
// were unmasked in the original runtime: division by zero, invalid operations
// and overflow on a store are failures. We reproduce that with explicit checks.
//
// The helpers are inline: a finite result cannot be a failure, so only a
// result that is not finite takes the out-of-line way that tells which
// failure, if any, it is.

#include <cmath>
#include <stdexcept>
#include <string>

namespace duvo {

using X = long double;

// A floating-point failure as a person sees it in the error box.
class FpFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kOverflow = "Floating point overflow";

namespace precision_detail {

// Each takes the operands and the result that is not finite, and fails or
// gives the result back.
float st32NotFinite(X v, float r);
double st64NotFinite(X v, double r);
X faddNotFinite(X a, X b, X r);
X fsubNotFinite(X a, X b, X r);
X fmulNotFinite(X a, X b, X r);
X fdivNotFinite(X a, X b, X r);
[[noreturn]] void unordered();

}  // namespace precision_detail

// Stores into a 32-bit or 64-bit cell; a finite value too large for the cell fails.
inline float st32(X v) {
    float r = static_cast<float>(v);
    if (std::isfinite(r)) [[likely]] {
        return r;
    }
    return precision_detail::st32NotFinite(v, r);
}

inline double st64(X v) {
    double r = static_cast<double>(v);
    if (std::isfinite(r)) [[likely]] {
        return r;
    }
    return precision_detail::st64NotFinite(v, r);
}

// Arithmetic with the unmasked exceptions of the original runtime.
inline X fadd(X a, X b) {
    X r = a + b;
    if (std::isfinite(r)) [[likely]] {
        return r;
    }
    return precision_detail::faddNotFinite(a, b, r);
}

inline X fsub(X a, X b) {
    X r = a - b;
    if (std::isfinite(r)) [[likely]] {
        return r;
    }
    return precision_detail::fsubNotFinite(a, b, r);
}

inline X fmul(X a, X b) {
    X r = a * b;
    if (std::isfinite(r)) [[likely]] {
        return r;
    }
    return precision_detail::fmulNotFinite(a, b, r);
}

inline X fdiv(X a, X b) {
    X r = a / b;
    if (std::isfinite(r)) [[likely]] {
        return r;
    }
    return precision_detail::fdivNotFinite(a, b, r);
}

// Ordered comparisons: any comparison that meets a NaN is an invalid operation.
inline bool flt(X a, X b) {
    if (std::isunordered(a, b)) [[unlikely]] {
        precision_detail::unordered();
    }
    return a < b;
}

inline bool fle(X a, X b) {
    if (std::isunordered(a, b)) [[unlikely]] {
        precision_detail::unordered();
    }
    return a <= b;
}

inline bool fgt(X a, X b) {
    if (std::isunordered(a, b)) [[unlikely]] {
        precision_detail::unordered();
    }
    return a > b;
}

inline bool fge(X a, X b) {
    if (std::isunordered(a, b)) [[unlikely]] {
        precision_detail::unordered();
    }
    return a >= b;
}

inline bool feq(X a, X b) {
    if (std::isunordered(a, b)) [[unlikely]] {
        precision_detail::unordered();
    }
    return a == b;
}

inline bool fne(X a, X b) {
    if (std::isunordered(a, b)) [[unlikely]] {
        precision_detail::unordered();
    }
    return a != b;
}

}  // namespace duvo
