#pragma once
// What the inputs let through as they are typed: the numeric inputs of the
// sizing window, and the catalogue entries, whose files keep Windows-1250
// text. The form of a number (how many commas, where the sign stands) is left
// to the code that reads it.

namespace duvo {

enum class KeyKind {
    Decimal,        // digits, the decimal comma
    SignedDecimal,  // and the minus sign: temperatures
    WholeNumber,    // digits only: millimetres
    CodePageText,   // any character Windows-1250 holds: catalogue names and lists
};

// The character the edit takes: the key itself, or 0 to drop it. Backspace
// always passes. The numeric kinds drop every other control character, the
// point, the blank and every letter; CodePageText lets the control characters
// (Enter, the clipboard keys) through and drops what the code page cannot hold.
char32_t filterKey(KeyKind kind, char32_t key);

}  // namespace duvo
