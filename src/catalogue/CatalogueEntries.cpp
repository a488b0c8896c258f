#include "catalogue/CatalogueEntries.h"

#include "common/Cp1250.h"
#include "common/Utf8.h"

namespace duvo {

namespace {

bool allDigits(const std::string& part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
}

// A character a cell can keep: one the code page holds (it does not come back
// as the "?" that stands for what it cannot hold), and no control character,
// which no one-line box takes and a NUL of which would end the cell.
bool cellHolds(const std::string& character) {
    if (static_cast<unsigned char>(character[0]) < 0x20) {
        return false;
    }
    return character == "?" || utf8ToCp1250(character) != "?";
}

}  // namespace

bool isCatalogueNumber(const std::string& text) {
    std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        return allDigits(text);
    }
    return allDigits(text.substr(0, comma)) && allDigits(text.substr(comma + 1));
}

std::string cellEntry(const std::string& text, std::size_t capacity) {
    std::string kept;
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < text.size() && bytes < capacity;) {
        std::size_t from = i;
        decodeUtf8(text, i);
        std::string character = text.substr(from, i - from);
        if (cellHolds(character)) {
            kept += character;
            ++bytes;
        }
    }
    return kept;
}

std::size_t cellBytes(const std::string& text) {
    return utf8ToCp1250(text).size();
}

bool entryComplete(const ZaworEntry& entry) {
    return !entry.nazwa.empty() && !entry.rodzaj.empty() && !entry.srednica.empty() && !entry.kvs.empty() &&
           !entry.przylacze.empty() && !entry.silownik.empty();
}

bool entryComplete(const SilownikEntry& entry) {
    return !entry.nazwa.empty() && !entry.sterowanie.empty() && !entry.sprzezenie.empty() &&
           !entry.napiecie.empty() && !entry.dodatki.empty();
}

}  // namespace duvo
