#pragma once
// Half-up rounding of shown results: v = x * 10^n, r = floor(v), r + 1 when
// v - r >= 0.5, result r * 10^-n. Where v is held decides the result, so each
// width the program uses has its own variant.

#include "common/Precision.h"

namespace duvo {

// 10^n as the runtime's power of ten gives it (a double).
double pow10(int n);

// v held as a 32-bit float: the common case.
double Zaokraglij(X x, int n);

// v held as a 64-bit double.
double Zaokraglij64(X x, int n);

// A value already scaled and stored (v = z) rounded to a whole number and
// scaled back by 10^-n: the vapour pressure.
double ZaokraglijSkalowane(float z, int n);

// Rounding up instead of half up, v held as a 32-bit float: the density at
// atmospheric pressure.
double ZaokraglijWGore(X x, int n);

}  // namespace duvo
