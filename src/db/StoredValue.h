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

// A text of a UTF-16 file, its 16-bit units as the file holds them (in the
// machine's byte order): UTF-8 cannot carry half a surrogate pair, which
// another program may have left by cutting a name.
struct SqliteUtf16 {
    std::string bytes;
    friend bool operator==(const SqliteUtf16&, const SqliteUtf16&) = default;
};

using StoredValue = std::variant<std::monostate, std::int64_t, double, std::string, SqliteUtf16, SqliteBlob>;

// How a field's value goes into the file: a number as a real, a text as a text.
StoredValue storedAs(const FieldValue& value);

}  // namespace duvo
