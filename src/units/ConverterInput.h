#pragma once
// What a converter window hands to its conversion: the typed value, the
// positions of the value's unit and the result's unit in their lists, and the
// flow converter's temperature drop (empty elsewhere).

#include <string>

namespace duvo {

struct ConverterInput {
    std::string value;
    int from = 0;
    int to = 0;
    std::string drop;
};

// A conversion as the result field shows it: empty for an empty value; a value
// that is no number, or a result beyond a double's range, fails.
using ConverterResult = std::string (*)(const ConverterInput& input);

// A table of one quantity: x in the unit at position `from` expressed in the
// unit at position `to`.
using UnitTable = double (*)(int from, int to, double x);

// The result field's text of a conversion by one table.
std::string tableResult(UnitTable table, const ConverterInput& input);

}  // namespace duvo
