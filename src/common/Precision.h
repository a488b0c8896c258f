#pragma once
// The calculations run in x87 80-bit extended precision between stores and
// round each stored quantity to its declared width. Floating-point exceptions
// were unmasked in the original runtime: division by zero, invalid operations
// and overflow on a store are failures. We reproduce that with explicit checks.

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

// Stores into a 32-bit or 64-bit cell; a finite value too large for the cell fails.
float st32(X v);
double st64(X v);

// Arithmetic with the unmasked exceptions of the original runtime.
X fadd(X a, X b);
X fsub(X a, X b);
X fmul(X a, X b);
X fdiv(X a, X b);

// Ordered comparisons: any comparison that meets a NaN is an invalid operation.
bool flt(X a, X b);
bool fle(X a, X b);
bool fgt(X a, X b);
bool fge(X a, X b);
bool feq(X a, X b);
bool fne(X a, X b);

}  // namespace duvo
