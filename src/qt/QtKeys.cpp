#include "qt/QtKeys.h"

namespace duvo {

namespace {

struct KeyCode {
    int qt;
    std::uint16_t vk;
};

// Keys whose code is not their character. Shifted symbols name the key they
// lie on in the US layout, as the windows' key codes do.
constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},      {Qt::Key_Pause, 0x13},
    {Qt::Key_CapsLock, 0x14},      {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},    {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},       {Qt::Key_Left, VK_LEFT},     {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},     {Qt::Key_Down, VK_DOWN},     {Qt::Key_Print, 0x2C},
    {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Menu, 0x5D},
    {Qt::Key_NumLock, 0x90},       {Qt::Key_ScrollLock, 0x91},  {Qt::Key_Semicolon, 0xBA},
    {Qt::Key_Colon, 0xBA},         {Qt::Key_Equal, 0xBB},       {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC},         {Qt::Key_Less, 0xBC},        {Qt::Key_Minus, 0xBD},
    {Qt::Key_Underscore, 0xBD},    {Qt::Key_Period, 0xBE},      {Qt::Key_Greater, 0xBE},
    {Qt::Key_Slash, 0xBF},         {Qt::Key_Question, 0xBF},    {Qt::Key_QuoteLeft, 0xC0},
    {Qt::Key_AsciiTilde, 0xC0},    {Qt::Key_BracketLeft, 0xDB}, {Qt::Key_BraceLeft, 0xDB},
    {Qt::Key_Backslash, 0xDC},     {Qt::Key_Bar, 0xDC},         {Qt::Key_BracketRight, 0xDD},
    {Qt::Key_BraceRight, 0xDD},    {Qt::Key_Apostrophe, 0xDE},  {Qt::Key_QuoteDbl, 0xDE},
    {Qt::Key_Exclam, '1'},         {Qt::Key_At, '2'},           {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},         {Qt::Key_Percent, '5'},      {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},      {Qt::Key_Asterisk, '8'},     {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
};

// The number block reports its own codes.
constexpr KeyCode kKeypadCodes[] = {
    {Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0x6B},   {Qt::Key_Minus, 0x6D},
    {Qt::Key_Comma, 0x6E},    {Qt::Key_Period, 0x6E}, {Qt::Key_Slash, 0x6F},
};

std::uint16_t virtualKey(int qtKey, bool keypad) {
    if (keypad) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
            return static_cast<std::uint16_t>(0x60 + (qtKey - Qt::Key_0));
        }
        for (const KeyCode& k : kKeypadCodes) {
            if (k.qt == qtKey) {
                return k.vk;
            }
        }
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        return static_cast<std::uint16_t>(qtKey);
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        return static_cast<std::uint16_t>(VK_F1 + (qtKey - Qt::Key_F1));
    }
    for (const KeyCode& k : kKeyCodes) {
        if (k.qt == qtKey) {
            return k.vk;
        }
    }
    return 0;
}

}  // namespace

KeyStroke keyStroke(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
    KeyStroke s;
    s.shift.Shift = modifiers.testFlag(Qt::ShiftModifier) || qtKey == Qt::Key_Backtab;
    s.shift.Ctrl = modifiers.testFlag(Qt::ControlModifier);
    s.shift.Alt = modifiers.testFlag(Qt::AltModifier);
    s.key = virtualKey(qtKey, modifiers.testFlag(Qt::KeypadModifier));
    if (s.shift.Ctrl && !s.shift.Alt) {
        // Ctrl with a letter types its control character (Ctrl+C is 3).
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
            s.character = static_cast<char32_t>(qtKey - Qt::Key_A + 1);
        }
        return s;
    }
    if (s.shift.Alt && !s.shift.Ctrl) {
        return s;
    }
    if (!text.isEmpty()) {
        char32_t c = text.at(0).isHighSurrogate() && text.size() > 1
                         ? QChar::surrogateToUcs4(text.at(0), text.at(1))
                         : static_cast<char32_t>(text.at(0).unicode());
        if (c >= 32 && c != 127) {
            s.character = c;
        }
    }
    return s;
}

QString shortCutText(TShortCut shortCut) {
    if (shortCut == scNone) {
        return {};
    }
    QString out;
    if (shortCut & scShift) {
        out += QStringLiteral("Shift+");
    }
    if (shortCut & scCtrl) {
        out += QStringLiteral("Ctrl+");
    }
    if (shortCut & scAlt) {
        out += QStringLiteral("Alt+");
    }
    int vk = shortCut & 0xFF;
    struct Name {
        int vk;
        const char* text;
    };
    static const Name names[] = {
        {VK_BACK, "BkSp"},   {VK_TAB, "Tab"},    {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"},
        {VK_SPACE, "Space"}, {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"},    {VK_END, "End"},
        {VK_HOME, "Home"},   {VK_LEFT, "Left"},  {VK_UP, "Up"},        {VK_RIGHT, "Right"},
        {VK_DOWN, "Down"},   {VK_INSERT, "Ins"}, {VK_DELETE, "Del"},
    };
    if (vk >= VK_F1 && vk <= VK_F1 + 23) {
        return out + QStringLiteral("F%1").arg(vk - VK_F1 + 1);
    }
    for (const Name& n : names) {
        if (n.vk == vk) {
            return out + QString::fromLatin1(n.text);
        }
    }
    return out + QChar(vk);
}

}  // namespace duvo
