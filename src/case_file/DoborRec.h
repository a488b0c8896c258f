#pragma once
// The sizing case record: the water tab's inputs, units, diameters, valve type,
// kind, FL, Fd and the parameter check's design authority, as 25 fixed-width
// fields of 8-bit (Windows-1250) text in 335 bytes. A text as long as its field
// fills it; a shorter one ends with a NUL.

#include <array>
#include <cstddef>
#include <string>

namespace duvo {

inline constexpr std::size_t kDoborRecBytes = 335;

// The record's bytes as the file holds them.
using DoborRec = std::array<char, kDoborRecBytes>;

struct CaseState {
    std::string p1, p2, Q, T;
};

// The texts as the controls hold them (UTF-8).
struct SizingCase {
    std::array<CaseState, 3> states;  // nominal, minimal, maximal
    std::string p1Unit, p2Unit, flowUnit, temperatureUnit;
    std::string valveType;
    std::string d, D1, D2, wallThickness;
    std::string kind;
    std::string FL, Fd;
    std::string designAuthority;
};

// A zeroed record with every text written into its field and never past it: a
// longer text is cut, but a longer FL or Fd is rounded to fit.
DoborRec packCase(const SizingCase& c);

// Each field's text up to its first NUL or its end.
SizingCase unpackCase(const DoborRec& rec);

// A number text longer than width, rounded half up on its digits as shown to
// the decimals that fit, trailing zeros dropped ("0,8765" to 5: "0,877");
// shorter texts, and texts that are not plain decimals, stay as they are.
std::string roundToWidth(const std::string& text, std::size_t width);

}  // namespace duvo
