#include "common/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace duvo {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Accepts: blanks, optional sign, digits with at most one decimal comma (at
// least one digit), optional exponent E/e with optional sign and digits, blanks.
bool parse(const std::string& text, X& value) {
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
        if (std::fabs(std::strtold(plain.c_str(), nullptr)) > 1) {
            return false;
        }
        v = 0;
    } else if (ec != std::errc() || end != plain.data() + plain.size()) {
        return false;
    }
    value = v;
    return true;
}

// The 18 significant digits of |value| and its decimal exponent, as the
// extended type's own conversion gives them. A value that is exactly a double
// has the same digits from std::to_chars, which is specified as printf's and
// is several times faster.
struct Digits {
    char digit[18];
    int exponent;
};

Digits eighteenDigits(X value) {
    char buf[64];
    const char* end = nullptr;
    const double d = static_cast<double>(value);
    if (static_cast<X>(d) == value) {
        end = std::to_chars(buf, buf + sizeof buf, std::fabs(d), std::chars_format::scientific, 17).ptr;
    } else {
        end = buf + std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(value));
    }
    // d.ddddddddddddddddde[+-]x...
    Digits out{};
    out.digit[0] = buf[0];
    std::memcpy(out.digit + 1, buf + 2, 17);
    std::from_chars(buf + 20 + (buf[20] == '+'), end, out.exponent);
    return out;
}

// Rounds the 18 digits half up to 15; returns true when it carried into a new
// leading digit (all nines), leaving "1" and zeros.
bool roundTo15(char* digit) {
    if (digit[15] < '5') {
        return false;
    }
    for (int i = 14; i >= 0; --i) {
        if (digit[i] != '9') {
            ++digit[i];
            return false;
        }
        digit[i] = '0';
    }
    digit[0] = '1';
    return true;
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

std::string FloatToStr(X value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (value == 0) {
        return "0";
    }
    // 18 significant digits first, then half up to 15.
    Digits d = eighteenDigits(value);
    if (roundTo15(d.digit)) {
        ++d.exponent;
    }
    int count = 15;
    while (count > 1 && d.digit[count - 1] == '0') {
        --count;
    }
    const int exponent = d.exponent;

    char out[48];
    char* p = out;
    if (value < 0) {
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

}  // namespace duvo
