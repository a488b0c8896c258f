#pragma once
// Numbers as the program shows and reads them: decimal comma, the general
// format with up to 15 significant digits. Independent of the process locale.

#include <stdexcept>
#include <string>

#include "common/Precision.h"

namespace duvo {

// A text that is not a number: "'%s' is not a valid floating point value".
// The message quotes a text from an edit or a table, which may hold a NUL; it
// keeps the whole text, with an invalid sequence or a NUL as "?".
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& message);
};

X StrToFloat(const std::string& text);

// Like StrToFloat, but says whether the text is a number instead of failing.
bool TryStrToFloat(const std::string& text, X& value);

std::string FloatToStr(X value);

// The same for a double, without widening it first.
std::string FloatToStr(double value);

}  // namespace duvo
