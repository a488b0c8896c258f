#pragma once
// The model's fonts on screen: sizes in points at 96 pixels per inch, and the
// Windows families replaced by installed fonts with the same metrics.

#include <QFont>
#include <QString>
#include <string>

#include "ui/Font.h"

namespace duvo {

// The installed family that stands for a Windows family.
QString screenFamily(const std::string& name);
// The character height in pixels of a size in points.
int fontPixels(int points);
QFont toQFont(const TFont& font);

}  // namespace duvo
