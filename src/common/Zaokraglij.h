#pragma once
// Half-up rounding of shown results: v = x * 10^n, r = floor(v), r + 1 when
// v - r >= 0.5, result r * 10^-n. Where v is held decides the result, so each
// width the program uses has its own variant. Inline, as every computed
// quantity is rounded.

#include <array>
#include <cmath>
#include <cstddef>

#include "common/Precision.h"

namespace duvo {

namespace rounding_detail {

// 10^n as the runtime's power of ten gives it, for any n.
double runtimePow10(int n);

// The powers the program uses, formed once by that same call.
inline constexpr int kTabled = 30;

inline const std::array<double, 2 * kTabled + 1>& powersOfTen() {
    static const std::array<double, 2 * kTabled + 1> table = [] {
        std::array<double, 2 * kTabled + 1> t{};
        for (int n = -kTabled; n <= kTabled; ++n) {
            t[static_cast<std::size_t>(n + kTabled)] = runtimePow10(n);
        }
        return t;
    }();
    return table;
}

// floor(v) without switching the rounding mode: below 2^63, adding and
// taking away 2^63 rounds v to a whole number exactly (the unit there is 1),
// and one step down corrects a rounding up. A whole v (-0 too) is its own floor.
inline X floorOf(X v) {
    constexpr X kTwo63 = 0x1p63L;
    if (!(std::fabs(v) < kTwo63)) {
        return std::floor(v);
    }
    const X r = v >= 0 ? (v + kTwo63) - kTwo63 : (v - kTwo63) + kTwo63;
    if (r == v) {
        return v;
    }
    return r > v ? r - 1 : r;
}

}  // namespace rounding_detail

// 10^n as the runtime's power of ten gives it (a double).
inline double pow10(int n) {
    using namespace rounding_detail;
    if (n < -kTabled || n > kTabled) {
        return runtimePow10(n);
    }
    return powersOfTen()[static_cast<std::size_t>(n + kTabled)];
}

namespace rounding_detail {

inline double halfUp(X v, int n) {
    double r = st64(floorOf(v));
    if (fge(fsub(v, r), (X)0.5f)) {
        r = st64((X)r + 1.0L);
    }
    return st64(fmul(r, pow10(-n)));
}

}  // namespace rounding_detail

// v held as a 32-bit float: the common case.
inline double Zaokraglij(X x, int n) {
    return rounding_detail::halfUp(st32(fmul(x, pow10(n))), n);
}

// v held as a 64-bit double.
inline double Zaokraglij64(X x, int n) {
    return rounding_detail::halfUp(st64(fmul(x, pow10(n))), n);
}

// A value already scaled and stored (v = z) rounded to a whole number and
// scaled back by 10^-n: the vapour pressure.
inline double ZaokraglijSkalowane(float z, int n) {
    return rounding_detail::halfUp(z, n);
}

// Rounding up instead of half up, v held as a 32-bit float: the density at
// atmospheric pressure.
inline double ZaokraglijWGore(X x, int n) {
    float v = st32(fmul(x, pow10(n)));
    double r = st64(std::ceil(static_cast<X>(v)));
    return st64(fmul(r, pow10(-n)));
}

}  // namespace duvo
