#pragma once
// The model's colours on screen. Plain colours show as they are; the desktop's
// own colours (the high bit) are fixed values of the classic 3-D look, so a
// window looks the same on every desktop.

#include <QColor>

#include "ui/Colors.h"

namespace duvo {

QColor toQColor(TColor color);

}  // namespace duvo
