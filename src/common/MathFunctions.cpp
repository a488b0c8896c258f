#include "common/MathFunctions.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace duvo {

namespace {

MathErrorReporter& reporter() {
    static MathErrorReporter r;
    return r;
}

constexpr X kNaN = std::numeric_limits<X>::quiet_NaN();
constexpr X kInf = std::numeric_limits<X>::infinity();

X report(const char* function, const char* kind, X result) {
    std::string text = std::string(function) + ": " + kind + " error";
    if (reporter()) {
        reporter()(text);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    return result;
}

// Results out of range for a double: overflow reports, underflow is silent 0.
X checkRange(const char* function, X r) {
    if (std::isinf(r) || std::fabs(r) > std::numeric_limits<double>::max()) {
        return report(function, "OVERFLOW", std::signbit(r) ? -kInf : kInf);
    }
    if (r != 0 && std::fabs(r) < std::numeric_limits<double>::min()) {
        return 0;
    }
    return r;
}

X logarithm(const char* function, double x, X value) {
    if (std::isnan(x)) {
        return x;
    }
    if (x < 0) {
        return report(function, "DOMAIN", kNaN);
    }
    if (x == 0) {
        return report(function, "SING", -kInf);
    }
    return value;
}

}  // namespace

void setMathErrorReporter(MathErrorReporter r) {
    reporter() = std::move(r);
}

X m_log(double x) {
    return logarithm("log", x, std::log(static_cast<X>(x)));
}

X m_log10(double x) {
    if (std::isnan(x) || std::isinf(x)) {
        return report("log10", "OVERFLOW", kInf);
    }
    return logarithm("log10", x, std::log10(static_cast<X>(x)));
}

X m_exp(double x) {
    if (std::isnan(x)) {
        return x;
    }
    return checkRange("exp", std::exp(static_cast<X>(x)));
}

X math_detail::sqrtOfNegative() {
    return report("sqrt", "DOMAIN", kNaN);
}

X m_pow(double x, double y) {
    if (std::isnan(x) || std::isnan(y) || std::isinf(x) || std::isinf(y)) {
        return report("pow", "OVERFLOW", kInf);
    }
    if (x == 0 && y < 0) {
        return report("pow", "SING", kInf);
    }
    if (x < 0 && y != std::floor(y)) {
        return report("pow", "DOMAIN", kNaN);
    }
    return checkRange("pow", std::pow(static_cast<X>(x), static_cast<X>(y)));
}

}  // namespace duvo
