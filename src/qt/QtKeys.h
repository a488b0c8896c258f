#pragma once
// A key a person presses, as the model takes it: the virtual key code and
// shift state for the key going down, and the character it types, if any.

#include <QString>
#include <Qt>
#include <cstdint>

#include "ui/Keys.h"

namespace duvo {

struct KeyStroke {
    std::uint16_t key = 0;  // 0: no virtual key the windows know
    TShiftState shift;
    char32_t character = 0;  // 0: the key types nothing
};

// qtKey and modifiers as a QKeyEvent gives them, text its typed text.
KeyStroke keyStroke(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

// "Ctrl+O", "F1", "Shift+Ctrl+Del": a shortcut as a menu shows it.
QString shortCutText(TShortCut shortCut);

}  // namespace duvo
