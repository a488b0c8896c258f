#include "case_file/DoborRec.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "common/Cp1250.h"

namespace duvo {

namespace {

template <class Text>
struct Field {
    std::size_t offset;
    std::size_t width;
    Text* text;
    bool factor = false;  // FL or Fd: rounded, not cut
};

// The record's layout, in the order of its bytes.
template <class Case, class Text = std::conditional_t<std::is_const_v<Case>, const std::string, std::string>>
std::array<Field<Text>, 25> fields(Case& c) {
    auto& n = c.states[0];
    auto& mn = c.states[1];
    auto& mx = c.states[2];
    return {{
        {0, 5, &n.p1},
        {5, 5, &n.p2},
        {10, 5, &n.Q},
        {15, 5, &n.T},
        {20, 5, &mn.p1},
        {25, 5, &mn.p2},
        {30, 5, &mn.Q},
        {35, 5, &mn.T},
        {40, 5, &mx.p1},
        {45, 5, &mx.p2},
        {50, 5, &mx.Q},
        {55, 5, &mx.T},
        {60, 5, &c.p1Unit},
        {65, 5, &c.p2Unit},
        {70, 5, &c.flowUnit},
        {75, 5, &c.temperatureUnit},
        {80, 200, &c.valveType},
        {280, 5, &c.d},
        {285, 5, &c.D1},
        {290, 5, &c.D2},
        {295, 5, &c.wallThickness},
        {300, 20, &c.kind},
        {320, 5, &c.FL, true},
        {325, 5, &c.Fd, true},
        {330, 5, &c.designAuthority},
    }};
}

bool allDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// Adds one to the last digit, carrying; true when a digit more is needed.
bool incremented(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

}  // namespace

std::string roundToWidth(const std::string& text, std::size_t width) {
    if (text.size() <= width) {
        return text;
    }
    std::string sign = text.front() == '-' ? "-" : "";
    std::string body = text.substr(sign.size());
    std::size_t comma = body.find(',');
    std::string whole = body.substr(0, comma);
    std::string fraction = comma == std::string::npos ? "" : body.substr(comma + 1);
    if (!allDigits(whole) || (comma != std::string::npos && !allDigits(fraction)) ||
        sign.size() + whole.size() > width) {
        return text;
    }
    // What stays of the fraction beside the whole part and the comma.
    std::size_t room = sign.size() + whole.size() + 1 < width ? width - sign.size() - whole.size() - 1 : 0;
    std::size_t kept = std::min(room, fraction.size());
    std::string digits = whole + fraction.substr(0, kept);
    std::size_t wholeDigits = whole.size();
    if (kept < fraction.size() && fraction[kept] >= '5' && incremented(digits)) {
        ++wholeDigits;
    }
    std::string decimals = digits.substr(wholeDigits);
    decimals.erase(decimals.find_last_not_of('0') + 1);
    std::string rounded = sign + digits.substr(0, wholeDigits) + (decimals.empty() ? "" : "," + decimals);
    // A carry that widens the whole part past the field leaves the text to be cut.
    return rounded.size() <= width ? rounded : text;
}

DoborRec packCase(const SizingCase& c) {
    DoborRec rec{};
    for (const Field<const std::string>& f : fields(c)) {
        std::string bytes = utf8ToCp1250(f.factor ? roundToWidth(*f.text, f.width) : *f.text);
        std::memcpy(rec.data() + f.offset, bytes.data(), std::min(bytes.size(), f.width));
    }
    return rec;
}

SizingCase unpackCase(const DoborRec& rec) {
    SizingCase c;
    for (const Field<std::string>& f : fields(c)) {
        *f.text = readCell(rec.data() + f.offset, f.width);
    }
    return c;
}

}  // namespace duvo
