#pragma once
// The look of every window, whatever the desktop: the classic 3-D style with
// its fixed colours, a sans-serif font of 11 pixels for what the model does
// not set itself, and each password box showing its own password character.

#include <QFont>

namespace duvo {

// The dynamic property of a line edit that holds its password character; the
// style answers it as the edit's mask character.
inline constexpr char kPasswordCharProperty[] = "duvoPasswordChar";

// Sets the application's style, palette and font; needs the QApplication.
void applyClassicLook();

// The classic font of menus and of what the model does not set itself, with
// every attribute fixed so that none comes from a parent widget's font.
QFont classicFont();

// The width a window needs to show caption whole in its title bar, beside
// the frame's icon and buttons.
int captionWidth(const QString& caption);

}  // namespace duvo
