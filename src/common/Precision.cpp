#include "common/Precision.h"

#include <cmath>

namespace duvo {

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

void checkOrdered(X a, X b) {
    if (std::isnan(a) || std::isnan(b)) {
        fail(kInvalidOperation);
    }
}

}  // namespace

float st32(X v) {
    float r = static_cast<float>(v);
    if (std::isinf(r) && std::isfinite(v)) {
        fail(kOverflow);
    }
    return r;
}

double st64(X v) {
    double r = static_cast<double>(v);
    if (std::isinf(r) && std::isfinite(v)) {
        fail(kOverflow);
    }
    return r;
}

X fadd(X a, X b) {
    if (std::isinf(a) && std::isinf(b) && std::signbit(a) != std::signbit(b)) {
        fail(kInvalidOperation);
    }
    return checkOverflow(a + b, a, b);
}

X fsub(X a, X b) {
    if (std::isinf(a) && std::isinf(b) && std::signbit(a) == std::signbit(b)) {
        fail(kInvalidOperation);
    }
    return checkOverflow(a - b, a, b);
}

X fmul(X a, X b) {
    if ((a == 0 && std::isinf(b)) || (std::isinf(a) && b == 0)) {
        fail(kInvalidOperation);
    }
    return checkOverflow(a * b, a, b);
}

X fdiv(X a, X b) {
    if (b == 0 && !std::isnan(a)) {
        fail(a == 0 ? kInvalidOperation : kDivisionByZero);
    }
    if (std::isinf(a) && std::isinf(b)) {
        fail(kInvalidOperation);
    }
    return checkOverflow(a / b, a, b);
}

bool flt(X a, X b) {
    checkOrdered(a, b);
    return a < b;
}

bool fle(X a, X b) {
    checkOrdered(a, b);
    return a <= b;
}

bool fgt(X a, X b) {
    checkOrdered(a, b);
    return a > b;
}

bool fge(X a, X b) {
    checkOrdered(a, b);
    return a >= b;
}

bool feq(X a, X b) {
    checkOrdered(a, b);
    return a == b;
}

bool fne(X a, X b) {
    checkOrdered(a, b);
    return a != b;
}

}  // namespace duvo
