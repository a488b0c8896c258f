#pragma once
// What a column of a table file holds, read from its declared type:
// "VARCHAR(20)" is a text of up to 20 characters, "DECIMAL(32,10)" a number
// kept to 10 decimal places.

#include <optional>
#include <string>

namespace duvo {

enum TFieldType { ftString, ftBCD };

struct FieldDef {
    std::string name;
    TFieldType type = ftString;
    // Text: the most characters it holds, 0 for no limit.
    // Number: its decimal places, -1 when the values are not rounded.
    int size = 0;
};

// Nothing when the declared type is not one the engine can hold.
std::optional<FieldDef> parseFieldDef(const std::string& name, const std::string& declaredType);

}  // namespace duvo
