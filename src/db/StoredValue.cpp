#include "db/StoredValue.h"

namespace duvo {

StoredValue storedAs(const FieldValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto* number = std::get_if<X>(&value)) {
        return static_cast<double>(*number);
    }
    return std::monostate{};
}

}  // namespace duvo
