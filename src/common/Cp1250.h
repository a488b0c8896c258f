#pragma once
// The files keep their texts as 8-bit Windows-1250 (Central European) bytes in
// fixed-width, NUL-terminated cells; the program works in UTF-8. Conversion
// happens at the file boundary only.

#include <cstddef>
#include <string>

namespace duvo {

std::string cp1250ToUtf8(const std::string& bytes);

// A character Windows-1250 cannot hold, and an invalid UTF-8 sequence, becomes "?".
std::string utf8ToCp1250(const std::string& text);

// Reads a cell up to its first NUL or its width, never further.
std::string readCell(const char* cell, std::size_t width);

// Writes a text into a cell: cut to width - 1 bytes and at a NUL, where a
// reader of the cell stops; the rest of the cell NUL. Nothing outside the
// cell is touched.
void writeCell(char* cell, std::size_t width, const std::string& text);

// The text as it would come back from a cell of that width.
std::string fitCell(const std::string& text, std::size_t width);

}  // namespace duvo
