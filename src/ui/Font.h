#pragma once
// A control's font. Size is in points; the front turns it into pixels.

#include <string>

#include "ui/Colors.h"

namespace duvo {

struct TFontStyles {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    bool operator==(const TFontStyles&) const = default;
};

struct TFont {
    std::string Name = "MS Sans Serif";
    int Size = 8;
    TFontStyles Style;
    TColor Color = clWindowText;

    bool operator==(const TFont&) const = default;
};

}  // namespace duvo
