#pragma once
// One cell of a table row: empty (NULL), a text, or a number.

#include <string>
#include <variant>

#include "common/Precision.h"

namespace duvo {

using FieldValue = std::variant<std::monostate, std::string, X>;

inline bool isNull(const FieldValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

// The text a person sees: a number in the program's general format with the
// decimal comma, nothing for NULL.
std::string fieldValueText(const FieldValue& value);

}  // namespace duvo
