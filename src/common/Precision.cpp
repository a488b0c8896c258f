#include "common/Precision.h"

namespace duvo::precision_detail {

namespace {

[[noreturn]] void fail(const char* message) {
    throw FpFailure(message);
}

X checkOverflow(X r, X a, X b) {
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) {
        fail(kOverflow);
    }
    return r;
}

}  // namespace

float st32NotFinite(X v, float r) {
    if (std::isinf(r) && std::isfinite(v)) {
        fail(kOverflow);
    }
    return r;
}

double st64NotFinite(X v, double r) {
    if (std::isinf(r) && std::isfinite(v)) {
        fail(kOverflow);
    }
    return r;
}

X faddNotFinite(X a, X b, X r) {
    if (std::isinf(a) && std::isinf(b) && std::signbit(a) != std::signbit(b)) {
        fail(kInvalidOperation);
    }
    return checkOverflow(r, a, b);
}

X fsubNotFinite(X a, X b, X r) {
    if (std::isinf(a) && std::isinf(b) && std::signbit(a) == std::signbit(b)) {
        fail(kInvalidOperation);
    }
    return checkOverflow(r, a, b);
}

X fmulNotFinite(X a, X b, X r) {
    if ((a == 0 && std::isinf(b)) || (std::isinf(a) && b == 0)) {
        fail(kInvalidOperation);
    }
    return checkOverflow(r, a, b);
}

X fdivNotFinite(X a, X b, X r) {
    if (b == 0 && !std::isnan(a)) {
        fail(a == 0 ? kInvalidOperation : kDivisionByZero);
    }
    if (std::isinf(a) && std::isinf(b)) {
        fail(kInvalidOperation);
    }
    return checkOverflow(r, a, b);
}

void unordered() {
    fail(kInvalidOperation);
}

}  // namespace duvo::precision_detail
