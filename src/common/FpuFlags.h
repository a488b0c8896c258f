#pragma once
// A calculation tried without per-operation checks: the processor's sticky
// exception flags tell afterwards whether any operation divided by zero, was
// invalid (a NaN made, a root of a negative) or overflowed, which is exactly
// what the checked operations fail on. The extended-precision arithmetic runs
// on the x87 unit, whose flags are read directly (the library's calls save
// and reload the whole unit's state, which costs more than the calculation);
// the SSE unit's flags are read too, in case a conversion runs there.

#include <xmmintrin.h>

namespace duvo {

// Runs body with those flags cleared; true when it returned normally and
// raised none of them. An underflow or an inexact result does not count.
template <class Body>
bool ranWithoutFailure(Body&& body) {
    constexpr unsigned kFailures = 0x1 | 0x4 | 0x8;  // invalid, division by zero, overflow
    asm volatile("fnclex");
    _mm_setcsr(_mm_getcsr() & ~kFailures);
    try {
        body();
    } catch (...) {
        return false;
    }
    unsigned short x87 = 0;
    asm volatile("fnstsw %0" : "=a"(x87));
    return ((x87 | _mm_getcsr()) & kFailures) == 0;
}

}  // namespace duvo
