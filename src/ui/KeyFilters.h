#pragma once
// What the numeric inputs of the sizing window let through as they are typed.
// The form of the number (how many commas, where the sign stands) is left to
// the conversions that read it.

namespace duvo {

enum class KeyKind {
    Decimal,        // digits, the decimal comma
    SignedDecimal,  // and the minus sign: temperatures
    WholeNumber,    // digits only: millimetres
};

// The character the edit takes: the key itself, or 0 to drop it. Backspace
// always passes; every other control character, the point, the blank and
// every letter are dropped.
char32_t filterKey(KeyKind kind, char32_t key);

}  // namespace duvo
