#pragma once
// How the unit converters read a typed value: the program's number format,
// and besides it a decimal comma without digits, which reads as 0 (",",
// "1,", ",5" are 0, 1 and 0,5). The sizing window does not take a lone comma.

#include <string>

namespace duvo {

// The value as a double. A text that is no number fails with
// "'%s' is not a valid floating point value"; a number beyond a double's
// range fails as an overflow.
double converterValue(const std::string& text);

}  // namespace duvo
