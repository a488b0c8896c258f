#pragma once
// What a typed catalogue entry may be before it reaches a cell: only
// characters the file's code page holds, never more bytes than the cell keeps,
// and, for diameters and Kvs values, a number as the file keeps it; and when a
// new type is complete enough to be stored.

#include <cstddef>
#include <string>

#include "catalogue/CatalogueEdits.h"

namespace duvo {

// Digits with at most one decimal comma between them: "25", "6,30"; not
// "", ",5", "5,", "6,,3" or "6,3,1".
bool isCatalogueNumber(const std::string& text);

// The text without the characters Windows-1250 cannot hold and without
// control characters, cut to the capacity of a cell (its width less the NUL),
// counted in the file's bytes.
std::string cellEntry(const std::string& text, std::size_t capacity);

// The number of bytes the text takes in a cell, one per character.
std::size_t cellBytes(const std::string& text);

// A new valve type has a name, a kind and at least one entry in each of its
// four lists; a new actuator type a name and its four lists.
bool entryComplete(const ZaworEntry& entry);
bool entryComplete(const SilownikEntry& entry);

}  // namespace duvo
