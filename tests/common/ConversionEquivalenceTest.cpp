// The fast conversions side by side with the conversions as first written
// (kept here as reference models), over large samples: no shown digit, read
// value, rounded result or failure may differ.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "catalogue/CatalogueRecords.h"
#include "common/Cp1250.h"
#include "common/NumberText.h"
#include "common/Precision.h"
#include "common/Zaokraglij.h"

namespace duvo {
namespace {

// ---- The reference models ----

// Number to text: 18 significant digits from printf's %.17Le, half up to 15.
std::string referenceFloatToStr(X value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (value == 0) {
        return "0";
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(value));
    std::string s(buf);
    size_t e = s.find('e');
    std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
    int exponent = std::atoi(s.c_str() + e + 1);
    bool carry = digits[15] >= '5';
    digits.resize(15);
    for (size_t i = 15; carry && i-- > 0;) {
        carry = digits[i] == '9';
        digits[i] = carry ? '0' : static_cast<char>(digits[i] + 1);
    }
    if (carry) {
        digits = "1" + digits.substr(0, 14);
        ++exponent;
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    std::string out = value < 0 ? "-" : "";
    if (exponent < -4 || exponent >= 15) {
        out += digits.substr(0, 1) + (digits.size() > 1 ? "," + digits.substr(1) : "") + "E" +
               std::to_string(exponent);
    } else if (exponent < 0) {
        out += "0," + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else if (digits.size() <= static_cast<size_t>(exponent) + 1) {
        out += digits + std::string(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<size_t>(exponent) + 1) + "," +
               digits.substr(static_cast<size_t>(exponent) + 1);
    }
    return out;
}

// Text to number: blanks, a sign, digits with a decimal comma, an exponent,
// blanks, in the C form for strtold (underflow reads as 0, overflow is no number).
bool referenceStrToFloat(const std::string& text, X& value) {
    const std::string digits = "0123456789";
    auto run = [&](size_t from, const std::string& of) {
        return std::min(text.find_first_not_of(of, from), text.size());
    };
    size_t i = run(0, " \t");
    std::string plain;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        plain += text[i] == '-' ? "-" : "";
        ++i;
    }
    size_t integer = run(i, digits);
    plain += text.substr(i, integer - i) + ".";
    size_t count = integer - i;
    i = integer;
    if (i < text.size() && text[i] == ',') {
        size_t fraction = run(i + 1, digits);
        plain += text.substr(i + 1, fraction - i - 1);
        count += fraction - i - 1;
        i = fraction;
    }
    if (count == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t sign = i + 1 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-') ? i + 2 : i + 1;
        size_t exponent = run(sign, digits);
        if (exponent == sign) {
            return false;
        }
        plain += "e" + text.substr(i + 1, exponent - i - 1);
        i = exponent;
    }
    if (run(i, " \t") != text.size()) {
        return false;
    }
    errno = 0;
    X v = std::strtold(plain.c_str(), nullptr);
    if (errno == ERANGE && std::fabs(v) > 1) {
        return false;
    }
    value = errno == ERANGE ? 0 : v;
    return true;
}

// Half-up rounding with the runtime's floor and a fresh power of ten per use.
double referencePow10(int n) {
    return static_cast<double>(std::pow(10.0L, static_cast<X>(n)));
}

double referenceHalfUp(X v, int n) {
    double r = st64(std::floor(v));
    if (fge(fsub(v, r), (X)0.5f)) {
        r = st64((X)r + 1.0L);
    }
    return st64(fmul(r, referencePow10(-n)));
}

// Checked arithmetic: every operation checks its operands first.
[[noreturn]] void referenceFail(const char* message) {
    throw FpFailure(message);
}

X referenceOverflow(X r, X a, X b) {
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) {
        referenceFail(kOverflow);
    }
    return r;
}

X referenceAdd(X a, X b) {
    if (std::isinf(a) && std::isinf(b) && std::signbit(a) != std::signbit(b)) {
        referenceFail(kInvalidOperation);
    }
    return referenceOverflow(a + b, a, b);
}

X referenceSub(X a, X b) {
    if (std::isinf(a) && std::isinf(b) && std::signbit(a) == std::signbit(b)) {
        referenceFail(kInvalidOperation);
    }
    return referenceOverflow(a - b, a, b);
}

X referenceMul(X a, X b) {
    if ((a == 0 && std::isinf(b)) || (std::isinf(a) && b == 0)) {
        referenceFail(kInvalidOperation);
    }
    return referenceOverflow(a * b, a, b);
}

X referenceDiv(X a, X b) {
    if (b == 0 && !std::isnan(a)) {
        referenceFail(a == 0 ? kInvalidOperation : kDivisionByZero);
    }
    if (std::isinf(a) && std::isinf(b)) {
        referenceFail(kInvalidOperation);
    }
    return referenceOverflow(a / b, a, b);
}

X referenceStore32(X v) {
    float r = static_cast<float>(v);
    if (std::isinf(r) && std::isfinite(v)) {
        referenceFail(kOverflow);
    }
    return r;
}

X referenceStore64(X v) {
    double r = static_cast<double>(v);
    if (std::isinf(r) && std::isfinite(v)) {
        referenceFail(kOverflow);
    }
    return r;
}

// ---- Comparing ----

// The exact bits of a result (an 80-bit value, its sign included), or the
// failure's message.
std::string outcome(const std::function<X()>& f) {
    try {
        X v = f();
        unsigned char bytes[10];
        std::memcpy(bytes, &v, sizeof bytes);
        return std::string(reinterpret_cast<char*>(bytes), sizeof bytes);
    } catch (const std::exception& e) {
        return std::string("failure: ") + e.what();
    }
}

// ---- The samples ----

std::mt19937_64& random() {
    static std::mt19937_64 r(20100);
    return r;
}

X randomLongDouble(int minExponent, int maxExponent) {
    std::uniform_int_distribution<int> exponent(minExponent, maxExponent);
    X mantissa = static_cast<X>(random()() | (std::uint64_t{1} << 63)) / 0x1p64L;
    X v = std::ldexp(mantissa, exponent(random()));
    return random()() % 2 ? -v : v;
}

double randomDoubleBits() {
    std::uint64_t bits = random()();
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// Numbers as the program meets them: catalogue and typed texts read back,
// their double and float stores, rounded results, and values near the edges
// of the digit rule (powers of ten, halves of the 15th digit, ties).
std::vector<X> makeNumberSample() {
    std::vector<X> values;
    for (int i = 0; i <= 50000; ++i) {
        for (int decimals : {0, 1, 2, 3, 4}) {
            X v = StrToFloat(std::to_string(i / 10) + "," + std::to_string(i % 10) +
                             std::string(decimals, '5'));
            values.push_back(v);
            if (decimals == 3) {
                values.push_back(static_cast<double>(v));
                values.push_back(static_cast<float>(v));
                values.push_back(Zaokraglij(v / 7, 3));
            }
        }
    }
    for (int k = -30; k <= 30; ++k) {
        const X p = std::pow(10.0L, static_cast<X>(k));
        const double d = static_cast<double>(p);
        for (double step : {-2.0, -1.0, 0.0, 1.0, 2.0}) {
            double near = d;
            for (int s = 0; s < std::fabs(step); ++s) {
                near = std::nextafter(near, step < 0 ? 0.0 : HUGE_VAL);
            }
            values.push_back(near);
            values.push_back(std::nextafter(static_cast<float>(near), 0.0f));
        }
        values.push_back(p);
        values.push_back(std::nextafterl(p, 0.0L));
        values.push_back(static_cast<X>(d) * (1 + 5e-16L));
        values.push_back(static_cast<X>(d) * (1 - 5e-16L));
        // Half a unit of the 15th digit, and ties of the 18th.
        values.push_back(static_cast<X>(d) * (1 + 5e-15L));
        values.push_back(static_cast<X>(d) * 9.999999999999995L);
    }
    for (int j = 1; j <= 60; ++j) {
        for (int m = 1; m <= 2000; ++m) {
            values.push_back(std::ldexp(10.0 + m, -j));
            values.push_back(10.0 + std::ldexp(static_cast<double>(m), -j));
        }
    }
    for (int i = 0; i < 100000; ++i) {
        values.push_back(randomDoubleBits());
        values.push_back(static_cast<double>(randomLongDouble(-60, 60)));
        values.push_back(randomLongDouble(-60, 60));
        values.push_back(randomLongDouble(-16000, 16000));
    }
    for (double d : {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                     std::numeric_limits<double>::denorm_min(), 0.0, -0.0, 999999999999999.5,
                     99999999999999.95, 0.00009999999999999995}) {
        values.push_back(d);
    }
    values.push_back(std::numeric_limits<X>::max());
    values.push_back(std::numeric_limits<X>::denorm_min());
    values.push_back(std::numeric_limits<X>::quiet_NaN());
    values.push_back(-std::numeric_limits<X>::infinity());
    return values;
}

const std::vector<X>& numberSample() {
    static const std::vector<X> values = makeNumberSample();
    return values;
}

TEST(ConversionEquivalence, NumberToTextGivesTheReferenceDigits) {
    const std::vector<X>& values = numberSample();
    ASSERT_GT(values.size(), 800'000u);
    size_t differences = 0;
    for (X v : values) {
        std::string expected = referenceFloatToStr(v);
        std::string shown = FloatToStr(v);
        if (shown != expected && ++differences <= 10) {
            ADD_FAILURE() << "value " << std::hexfloat << v << ": " << shown << " instead of " << expected;
        }
    }
    EXPECT_EQ(differences, 0u);
}

std::string randomText() {
    static const std::string pieces[] = {
        "0", "1", "5",  "9",  "00",   "123",   "0000000001", "98765432109876543210", ",", ",", "E", "e", "+",
        "-", " ", "\t", "E-", "E+30", "e5000", "."};
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(1, 7);
    std::string text;
    for (int n = length(random()); n > 0; --n) {
        text += pieces[piece(random())];
    }
    return text;
}

TEST(ConversionEquivalence, TextToNumberReadsAsTheReference) {
    std::vector<std::string> texts;
    for (X v : numberSample()) {
        texts.push_back(referenceFloatToStr(v));
        if (texts.size() > 400000) {
            break;
        }
    }
    for (int i = 0; i < 300000; ++i) {
        texts.push_back(randomText());
    }
    for (const char* t : {"",
                          " ",
                          ",",
                          "-0",
                          "+0,0",
                          "0E99999",
                          "1E4932",
                          "1E-4951",
                          "1E-5000",
                          "9999999999999999999",
                          "18446744073709551615",
                          "18446744073709551616",
                          "0,000000000000000000000000001",
                          "1E27",
                          "1E28",
                          "1E-27",
                          "1E-28",
                          "12,5e",
                          " 7 ",
                          "5,",
                          ",5"}) {
        texts.push_back(t);
    }
    size_t differences = 0;
    for (const std::string& text : texts) {
        X expected = 42;
        X read = 42;
        bool expectedOk = referenceStrToFloat(text, expected);
        bool ok = TryStrToFloat(text, read);
        bool same = ok == expectedOk && (!ok || (std::memcmp(&read, &expected, 10) == 0));
        if (!same && ++differences <= 10) {
            ADD_FAILURE() << "'" << text << "': " << ok << " " << read << " instead of " << expectedOk << " "
                          << expected;
        }
    }
    EXPECT_EQ(differences, 0u);
}

TEST(ConversionEquivalence, RoundingGivesTheReferenceResults) {
    for (int n = -31; n <= 31; ++n) {
        EXPECT_EQ(pow10(n), referencePow10(n)) << n;
    }
    std::vector<X> values = numberSample();
    values.resize(300000);
    std::uniform_int_distribution<int> places(-2, 6);
    size_t differences = 0;
    for (X x : values) {
        const int n = places(random());
        const float scaled = static_cast<float>(x * 100);
        const std::pair<std::function<X()>, std::function<X()>> cases[] = {
            {[&] { return Zaokraglij(x, n); },
             [&] { return referenceHalfUp(st32(fmul(x, referencePow10(n))), n); }},
            {[&] { return Zaokraglij64(x, n); },
             [&] { return referenceHalfUp(st64(fmul(x, referencePow10(n))), n); }},
            {[&] { return ZaokraglijSkalowane(scaled, 2); }, [&] { return referenceHalfUp(scaled, 2); }},
        };
        for (const auto& [fast, reference] : cases) {
            if (outcome(fast) != outcome(reference) && ++differences <= 10) {
                ADD_FAILURE() << "x " << std::hexfloat << x << " n " << n;
            }
        }
    }
    EXPECT_EQ(differences, 0u);
}

TEST(ConversionEquivalence, CheckedArithmeticFailsAsTheReference) {
    constexpr X kInf = std::numeric_limits<X>::infinity();
    std::vector<X> operands = {0.0L,
                               -0.0L,
                               1,
                               -1,
                               0.5L,
                               3,
                               1e308L,
                               1e4000L,
                               -1e4000L,
                               std::numeric_limits<X>::max(),
                               -std::numeric_limits<X>::max(),
                               std::numeric_limits<X>::min(),
                               std::numeric_limits<X>::denorm_min(),
                               kInf,
                               -kInf,
                               std::numeric_limits<X>::quiet_NaN()};
    for (int i = 0; i < 40; ++i) {
        operands.push_back(randomLongDouble(-16000, 16000));
    }
    using Op = X (*)(X, X);
    const std::pair<Op, Op> arithmetic[] = {
        {fadd, referenceAdd}, {fsub, referenceSub}, {fmul, referenceMul}, {fdiv, referenceDiv}};
    for (X a : operands) {
        EXPECT_EQ(outcome([&] { return st32(a); }), outcome([&] { return referenceStore32(a); }));
        EXPECT_EQ(outcome([&] { return st64(a); }), outcome([&] { return referenceStore64(a); }));
        for (X b : operands) {
            for (const auto& [fast, reference] : arithmetic) {
                EXPECT_EQ(outcome([&] { return fast(a, b); }), outcome([&] { return reference(a, b); }))
                    << std::hexfloat << a << " " << b;
            }
            // Any comparison that meets a NaN fails; the others answer as the built-in one.
            const bool unordered = std::isnan(a) || std::isnan(b);
            const std::pair<bool (*)(X, X), bool> comparisons[] = {
                {flt, a < b}, {fle, a <= b}, {fgt, a > b}, {fge, a >= b}, {feq, a == b}, {fne, a != b}};
            for (const auto& [compare, answer] : comparisons) {
                EXPECT_EQ(outcome([&] { return static_cast<X>(compare(a, b)); }),
                          unordered ? "failure: " + std::string(kInvalidOperation)
                                    : outcome([&] { return static_cast<X>(answer); }));
            }
        }
    }
}

TEST(ConversionEquivalence, CellTextReadsAsTheCodePageConversion) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> ascii(32, 126);
    for (int i = 0; i < 20000; ++i) {
        ZaworRow row;
        auto* bytes = reinterpret_cast<unsigned char*>(&row);
        for (size_t b = 0; b < sizeof row; ++b) {
            // Mostly ASCII, as catalogues are; some NULs and high bytes.
            const int kind = byte(random()) % 8;
            bytes[b] = static_cast<unsigned char>(kind == 0   ? 0
                                                  : kind == 1 ? byte(random())
                                                              : ascii(random()));
        }
        for (ZaworColumn column : {ZaworColumn::nazwa, ZaworColumn::srednica, ZaworColumn::kvs,
                                   ZaworColumn::przylacze, ZaworColumn::silownik, ZaworColumn::rodzaj}) {
            ASSERT_EQ(cellText(row, column), readCell(cellOf(row, column), cellSpan(column).width));
        }
    }
}

}  // namespace
}  // namespace duvo
