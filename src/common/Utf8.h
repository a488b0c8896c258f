#pragma once
// The program's one UTF-8 codec. Decoding is strict: only the shortest form of
// a code point, no surrogates, nothing above U+10FFFF. An invalid sequence (a
// lead byte with the continuation bytes that follow it, up to the length the
// lead announces, or a stray byte) decodes as one U+FFFD, so that no byte
// pattern can pass for another character, a NUL or a line break.

#include <cstddef>
#include <string>
#include <string_view>

namespace duvo {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// The character at text[i]; i moves past it (or past the invalid sequence).
char32_t decodeUtf8(std::string_view text, std::size_t& i);

// Every character of a text.
std::u32string decodeUtf8(std::string_view text);

// A code point as UTF-8; a surrogate or a value above U+10FFFF as U+FFFD.
std::string encodeUtf8(char32_t c);
void appendUtf8(std::string& out, char32_t c);

// Number of characters of a text (an invalid sequence counts as one).
std::size_t charCount(std::string_view text);

// Byte offset of the character at index (clamped to the text's end).
std::size_t utf8Offset(std::string_view text, int index);

// A text that came from outside the program (a table file, a failure's
// message), made fit to show: each invalid sequence becomes "?", and so does
// each NUL, where a shown text would end. Valid characters stay as they are.
std::string validUtf8(std::string_view text);

}  // namespace duvo
