#include "common/NumberText.h"

#include <locale.h>
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/Utf8.h"

namespace duvo {

EConvertError::EConvertError(const std::string& message) : std::runtime_error(validUtf8(message)) {}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// 10^0 to 10^27: the powers of ten that the extended type holds exactly
// (5^27 < 2^64).
constexpr int kExactPowers = 27;

constexpr std::array<X, kExactPowers + 1> kPowersOfTen = [] {
    std::array<X, kExactPowers + 1> p{};
    p[0] = 1;
    for (int i = 1; i <= kExactPowers; ++i) {
        p[static_cast<size_t>(i)] = p[static_cast<size_t>(i - 1)] * 10;
    }
    return p;
}();

// The usual short texts: at most 19 significant digits (exact in the 64-bit
// mantissa) times an exact power of ten, so that one multiplication or
// division rounds once to nearest, as the full conversion does. False when
// the text is not of that kind (or not a number): the full conversion decides.
bool parseShort(const std::string& text, X& value) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end && isBlank(*p)) {
        ++p;
    }
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    std::uint64_t mantissa = 0;
    int significant = 0;
    int digits = 0;
    int scale = 0;
    bool fraction = false;
    for (; p < end; ++p) {
        if (isDigit(*p)) {
            ++digits;
            if (mantissa != 0 || *p != '0') {
                if (++significant > 19) {
                    return false;
                }
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
            }
            scale -= fraction;
        } else if (*p == ',' && !fraction) {
            fraction = true;
        } else {
            break;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (p < end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool negativeExponent = false;
        if (p < end && (*p == '+' || *p == '-')) {
            negativeExponent = *p == '-';
            ++p;
        }
        int exponent = 0;
        int exponentDigits = 0;
        for (; p < end && isDigit(*p); ++p) {
            if (++exponentDigits > 4) {
                return false;
            }
            exponent = exponent * 10 + (*p - '0');
        }
        if (exponentDigits == 0) {
            return false;
        }
        scale += negativeExponent ? -exponent : exponent;
    }
    while (p < end && isBlank(*p)) {
        ++p;
    }
    if (p != end || scale < -kExactPowers || scale > kExactPowers) {
        return false;
    }
    X v = static_cast<X>(mantissa);
    v = scale >= 0 ? v * kPowersOfTen[static_cast<size_t>(scale)]
                   : v / kPowersOfTen[static_cast<size_t>(-scale)];
    value = negative ? -v : v;
    return true;
}

// The C library's conversions follow the locale that the desktop gave the
// process; the program's own text always has the form they read in "C".
locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

// Accepts: blanks, optional sign, digits with at most one decimal comma (at
// least one digit), optional exponent E/e with optional sign and digits, blanks.
bool parseFull(const std::string& text, X& value) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && isBlank(text[i])) {
        ++i;
    }
    std::string plain;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            plain += '-';
        }
        ++i;
    }
    size_t digits = 0;
    while (i < n && isDigit(text[i])) {
        plain += text[i++];
        ++digits;
    }
    if (i < n && text[i] == ',') {
        plain += '.';
        ++i;
        while (i < n && isDigit(text[i])) {
            plain += text[i++];
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        plain += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            plain += text[i++];
        }
        size_t expDigits = 0;
        while (i < n && isDigit(text[i])) {
            plain += text[i++];
            ++expDigits;
        }
        if (expDigits == 0) {
            return false;
        }
    }
    while (i < n && isBlank(text[i])) {
        ++i;
    }
    if (i != n) {
        return false;
    }
    X v = 0;
    auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is not a number the program can hold.
        if (std::fabs(strtold_l(plain.c_str(), nullptr, cLocale())) > 1) {
            return false;
        }
        v = 0;
    } else if (ec != std::errc() || end != plain.data() + plain.size()) {
        return false;
    }
    value = v;
    return true;
}

// The significant digits of a shown number (no trailing zeros) and the
// decimal exponent of the first.
struct Digits {
    char digit[18];
    int count;
    int exponent;
};

// The rule: 18 significant digits as the extended type's own conversion
// gives them (to nearest, ties to even), then half up to 15.
Digits extendedDigits(X value) {
    char buf[64];
    const char* end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 17).ptr;
    // d.ddddddddddddddddde[+-]x
    Digits out{};
    out.digit[0] = buf[0];
    std::memcpy(out.digit + 1, buf + 2, 17);
    std::from_chars(buf + 20 + (buf[20] == '+'), end, out.exponent);
    out.count = 15;
    if (out.digit[15] >= '5') {
        int i = 14;
        while (i >= 0 && out.digit[i] == '9') {
            out.digit[i--] = '0';
        }
        if (i >= 0) {
            ++out.digit[i];
        } else {
            // All nines: a new leading digit.
            out.digit[0] = '1';
            ++out.exponent;
        }
    }
    while (out.count > 1 && out.digit[out.count - 1] == '0') {
        --out.count;
    }
    return out;
}

using U128 = unsigned __int128;

constexpr int kMaxFivePower = 32;  // 5^32 · 2^53 < 2^128

constexpr std::array<U128, kMaxFivePower + 1> kPowersOfFive = [] {
    std::array<U128, kMaxFivePower + 1> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i) {
        p[i] = p[i - 1] * 5;
    }
    return p;
}();

constexpr std::uint64_t kE15 = 1'000'000'000'000'000ULL;
constexpr std::uint64_t kE17 = 100 * kE15;
constexpr std::uint64_t kE18 = 1000 * kE15;

// 10^-22 to 10^22 as doubles, a guide to the decimal exponent.
constexpr int kNearPowers = 22;

constexpr std::array<double, 2 * kNearPowers + 1> kNearPowersOfTen = {
    1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8,
    1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,  1e7,
    1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21, 1e22};

// m·2^q·10^k rounded to a whole number, to nearest with ties to even; false
// when it does not fit the arithmetic.
bool scaledToWhole(std::uint64_t m, int q, int k, std::uint64_t& n) {
    if (k < 0 || k > kMaxFivePower) {
        return false;
    }
    const U128 p = static_cast<U128>(m) * kPowersOfFive[static_cast<size_t>(k)];
    const int shift = k + q;
    if (shift >= 0) {
        if (shift >= 64 || (p >> (64 - shift)) != 0) {
            return false;
        }
        n = static_cast<std::uint64_t>(p << shift);
        return true;
    }
    if (shift < -120) {
        return false;
    }
    const int s = -shift;
    const U128 whole = p >> s;
    if ((whole >> 64) != 0) {
        return false;
    }
    const U128 rest = p - (whole << s);
    const U128 half = static_cast<U128>(1) << (s - 1);
    n = static_cast<std::uint64_t>(whole);
    if (rest > half || (rest == half && (n & 1) != 0)) {
        ++n;
    }
    return true;
}

// One step of taking trailing zeros off, by a constant so that no division
// instruction is needed.
template <std::uint64_t Power>
void dropTrailingZeros(std::uint64_t& n) {
    if (n % Power == 0) {
        n /= Power;
    }
}

// The same rule for a normal double, in exact integer arithmetic: |d| =
// m·2^q, and m·2^q·10^(17-e) has 18 digits when e is its decimal exponent. Covers about 10^-15 to 10^17;
// false elsewhere.
bool doubleDigits(double d, Digits& out) {
    const auto bits = std::bit_cast<std::uint64_t>(std::fabs(d));
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0 || biased == 0x7FF) {
        return false;
    }
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int q = biased - 1075;
    // floor((q + 52)·log10 2): the decimal exponent, or one less; the powers
    // of ten as doubles tell which (the loop below settles it either way).
    int e = ((q + 52) * 78913) >> 18;
    if (e >= -kNearPowers && e < kNearPowers &&
        std::fabs(d) >= kNearPowersOfTen[static_cast<size_t>(e + 1 + kNearPowers)]) {
        ++e;
    }
    std::uint64_t n = 0;
    for (int attempt = 0;; ++attempt) {
        if (attempt == 3 || !scaledToWhole(m, q, 17 - e, n)) {
            return false;
        }
        if (n > kE18) {
            ++e;
        } else if (n < kE17) {
            --e;
        } else {
            break;
        }
    }
    if (n == kE18) {
        // Rounded up to a new leading digit.
        n = kE17;
        ++e;
    }
    std::uint64_t shown = n / 1000;
    if (n % 1000 >= 500) {
        ++shown;
        if (shown == kE15) {
            shown /= 10;
            ++e;
        }
    }
    // Trailing zeros off in halving steps: a shown value has at most 15 digits.
    dropTrailingZeros<100'000'000>(shown);
    dropTrailingZeros<10'000>(shown);
    dropTrailingZeros<100>(shown);
    dropTrailingZeros<10>(shown);
    out.count =
        static_cast<int>(std::to_chars(out.digit, out.digit + sizeof out.digit, shown).ptr - out.digit);
    out.exponent = e;
    return true;
}

bool parse(const std::string& text, X& value) {
    return parseShort(text, value) || parseFull(text, value);
}

// The shown text of the significant digits d.
std::string shownText(const Digits& d, bool negative) {
    const int count = d.count;
    const int exponent = d.exponent;

    char out[48];
    char* p = out;
    if (negative) {
        *p++ = '-';
    }
    if (exponent < -4 || exponent >= 15) {
        *p++ = d.digit[0];
        if (count > 1) {
            *p++ = ',';
            p = std::copy(d.digit + 1, d.digit + count, p);
        }
        *p++ = 'E';
        p = std::to_chars(p, out + sizeof out, exponent).ptr;
    } else if (exponent < 0) {
        *p++ = '0';
        *p++ = ',';
        p = std::fill_n(p, -exponent - 1, '0');
        p = std::copy(d.digit, d.digit + count, p);
    } else {
        const int intDigits = exponent + 1;
        if (count <= intDigits) {
            p = std::copy(d.digit, d.digit + count, p);
            p = std::fill_n(p, intDigits - count, '0');
        } else {
            p = std::copy(d.digit, d.digit + intDigits, p);
            *p++ = ',';
            p = std::copy(d.digit + intDigits, d.digit + count, p);
        }
    }
    return std::string(out, p);
}

}  // namespace

bool TryStrToFloat(const std::string& text, X& value) {
    return parse(text, value);
}

X StrToFloat(const std::string& text) {
    X value = 0;
    if (!parse(text, value)) {
        throw EConvertError("'" + text + "' is not a valid floating point value");
    }
    return value;
}

std::string FloatToStr(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (value == 0) {
        return "0";
    }
    Digits d{};
    if (!doubleDigits(value, d)) {
        d = extendedDigits(value);
    }
    return shownText(d, value < 0);
}

std::string FloatToStr(X value) {
    const double exact = static_cast<double>(value);
    if (static_cast<X>(exact) == value) {
        return FloatToStr(exact);
    }
    if (std::isnan(value)) {
        return "NAN";
    }
    return shownText(extendedDigits(value), value < 0);
}

}  // namespace duvo
