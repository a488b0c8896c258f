#include "common/Zaokraglij.h"

#include <array>
#include <cmath>

namespace duvo {

namespace {

double runtimePow10(int n) {
    return static_cast<double>(std::pow(10.0L, static_cast<X>(n)));
}

// The powers the program uses, formed once by the same call.
constexpr int kTabled = 30;

const std::array<double, 2 * kTabled + 1>& powersOfTen() {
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
X floorOf(X v) {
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

double halfUp(X v, int n) {
    double r = st64(floorOf(v));
    if (fge(fsub(v, r), (X)0.5f)) {
        r = st64((X)r + 1.0L);
    }
    return st64(fmul(r, pow10(-n)));
}

}  // namespace

double pow10(int n) {
    if (n < -kTabled || n > kTabled) {
        return runtimePow10(n);
    }
    return powersOfTen()[static_cast<std::size_t>(n + kTabled)];
}

double Zaokraglij(X x, int n) {
    return halfUp(st32(fmul(x, pow10(n))), n);
}

double Zaokraglij64(X x, int n) {
    return halfUp(st64(fmul(x, pow10(n))), n);
}

double ZaokraglijSkalowane(float z, int n) {
    return halfUp(z, n);
}

double ZaokraglijWGore(X x, int n) {
    float v = st32(fmul(x, pow10(n)));
    double r = st64(std::ceil(static_cast<X>(v)));
    return st64(fmul(r, pow10(-n)));
}

}  // namespace duvo
