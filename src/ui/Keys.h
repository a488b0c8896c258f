#pragma once
// Virtual key codes, shift states and menu shortcuts as the windows use them.

#include <cstdint>

namespace duvo {

inline constexpr std::uint16_t VK_BACK = 0x08;
inline constexpr std::uint16_t VK_TAB = 0x09;
inline constexpr std::uint16_t VK_RETURN = 0x0D;
inline constexpr std::uint16_t VK_SHIFT = 0x10;
inline constexpr std::uint16_t VK_CONTROL = 0x11;
inline constexpr std::uint16_t VK_MENU = 0x12;
inline constexpr std::uint16_t VK_ESCAPE = 0x1B;
inline constexpr std::uint16_t VK_SPACE = 0x20;
inline constexpr std::uint16_t VK_PRIOR = 0x21;
inline constexpr std::uint16_t VK_NEXT = 0x22;
inline constexpr std::uint16_t VK_END = 0x23;
inline constexpr std::uint16_t VK_HOME = 0x24;
inline constexpr std::uint16_t VK_LEFT = 0x25;
inline constexpr std::uint16_t VK_UP = 0x26;
inline constexpr std::uint16_t VK_RIGHT = 0x27;
inline constexpr std::uint16_t VK_DOWN = 0x28;
inline constexpr std::uint16_t VK_INSERT = 0x2D;
inline constexpr std::uint16_t VK_DELETE = 0x2E;
inline constexpr std::uint16_t VK_F1 = 0x70;
inline constexpr std::uint16_t VK_F2 = 0x71;
inline constexpr std::uint16_t VK_F3 = 0x72;
inline constexpr std::uint16_t VK_F4 = 0x73;
inline constexpr std::uint16_t VK_F5 = 0x74;
inline constexpr std::uint16_t VK_F6 = 0x75;
inline constexpr std::uint16_t VK_F7 = 0x76;
inline constexpr std::uint16_t VK_F8 = 0x77;
inline constexpr std::uint16_t VK_F9 = 0x78;
inline constexpr std::uint16_t VK_F10 = 0x79;
inline constexpr std::uint16_t VK_F11 = 0x7A;
inline constexpr std::uint16_t VK_F12 = 0x7B;

// Letters and digits are their upper-case character: 'A' .. 'Z', '0' .. '9'.
constexpr std::uint16_t vkOf(char c) {
    return static_cast<std::uint16_t>(c >= 'a' && c <= 'z' ? c - 32 : c);
}

// Characters of the control keys as they reach a key-press reaction.
inline constexpr char32_t kCharBackspace = 8;
inline constexpr char32_t kCharEnter = 13;
inline constexpr char32_t kCharCopy = 3;    // Ctrl+C
inline constexpr char32_t kCharPaste = 22;  // Ctrl+V
inline constexpr char32_t kCharCut = 24;    // Ctrl+X
inline constexpr char32_t kCharUndo = 26;   // Ctrl+Z

struct TShiftState {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;

    bool operator==(const TShiftState&) const = default;
};

inline constexpr TShiftState ssNone{};
inline constexpr TShiftState ssShift{true, false, false};
inline constexpr TShiftState ssCtrl{false, true, false};
inline constexpr TShiftState ssAlt{false, false, true};

// A menu shortcut: the key code with the modifier bits.
using TShortCut = std::uint16_t;

inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
inline constexpr TShortCut scNone = 0;

constexpr TShortCut ShortCut(std::uint16_t key, TShiftState shift = {}) {
    return static_cast<TShortCut>((key & 0xFF) | (shift.Shift ? scShift : 0) | (shift.Ctrl ? scCtrl : 0) |
                                  (shift.Alt ? scAlt : 0));
}

}  // namespace duvo
