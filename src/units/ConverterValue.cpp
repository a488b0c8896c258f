#include "units/ConverterValue.h"

#include "common/NumberText.h"
#include "common/Precision.h"

namespace duvo {

double converterValue(const std::string& text) {
    X value = 0;
    if (TryStrToFloat(text, value)) {
        return st64(value);
    }
    // Only a comma with no digit on either side is refused by the program's
    // format and read here; a 0 before it makes it a number and changes no
    // other text that was refused into one.
    const std::string::size_type comma = text.find(',');
    if (comma != std::string::npos && TryStrToFloat(std::string(text).insert(comma, "0"), value)) {
        return st64(value);
    }
    throw EConvertError("'" + text + "' is not a valid floating point value");
}

}  // namespace duvo
