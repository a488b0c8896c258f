#pragma once
// A value as a table file holds it, in its own storage class: a whole number,
// a real, a text (its bytes as they are, UTF-8 or not) or a blob. Bound back
// into a statement, it compares equal to what it was read from.

#include <cstdint>
#include <string>
#include <variant>

#include "db/FieldValue.h"

namespace duvo {

struct SqliteBlob {
    std::string bytes;
    friend bool operator==(const SqliteBlob&, const SqliteBlob&) = default;
};

using StoredValue = std::variant<std::monostate, std::int64_t, double, std::string, SqliteBlob>;

// How a field's value goes into the file: a number as a real, a text as a text.
StoredValue storedAs(const FieldValue& value);

}  // namespace duvo
