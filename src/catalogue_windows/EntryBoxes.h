#pragma once
// The boxes in which the administrator types catalogue entries. An entry must
// fit its catalogue cell, whose file keeps Windows-1250 text: a box never
// holds a character the code page cannot hold, nor more bytes than the cell
// keeps, whether the text was typed, pasted or set from code.

#include <cstddef>
#include <string>

#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/KeyFilters.h"

namespace duvo {

// The key rule of an entry box: Enter, where the box has an add button,
// becomes no key and clicks the button, enabled or not; Backspace always
// passes; any other key is dropped once the box holds `limit` bytes; what is
// left passes the filter of its kind.
void entryKeyPress(const TEdit* box, char32_t& key, std::size_t limit, KeyKind kind, TButton* add = nullptr);

// The keys a box takes: digits and the comma for diameters and Kvs values,
// any text of the code page otherwise.
KeyKind entryKeys(bool number);

// Whether a typed entry may go into its list: a diameter or Kvs value must be
// a number as the catalogue keeps it, and a message says so when it is not.
bool entryAccepted(const std::string& text, bool number);

// For the box's change reaction, first thing: a text that the cell could not
// keep is replaced by what it can keep. True when it was replaced; the change
// reaction has then run again for the kept text and the caller stops.
bool keepToCell(TEdit* box, std::size_t limit);

}  // namespace duvo
