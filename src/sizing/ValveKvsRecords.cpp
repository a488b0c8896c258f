#include "sizing/ValveKvsRecords.h"

#include <cstring>
#include <stdexcept>

namespace duvo {

CellKey cellKey(const ZaworRow& row, ZaworColumn column) {
    const std::size_t width = cellSpan(column).width;
    if (width > sizeof(CellKey)) {
        throw std::invalid_argument("a cell wider than its key");
    }
    const char* cell = cellOf(row, column);
    const void* nul = std::memchr(cell, '\0', width);
    const std::size_t length = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - cell) : width;
    CellKey key = 0;
    std::memcpy(&key, cell, length);
    return key;
}

void DistinctTexts::add(const ZaworRow& row) {
    bool added = false;
    keys_.get(
        cellKey(row, column_), [] { return true; }, added);
    if (added) {
        std::string text = cellText(row, column_);
        if (seen_.insert(text).second) {
            texts_.push_back(std::move(text));
        }
    }
}

}  // namespace duvo
