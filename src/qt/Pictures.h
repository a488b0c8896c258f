#pragma once
// Loading the model's pictures: a file, or a file compiled in from data/.
// Bitmaps drawn transparent lose the colour of their bottom-left pixel, as
// the windows draw them.

#include <QPixmap>

#include "ui/Picture.h"

namespace duvo {

QPixmap loadPicture(const TPicture& picture);
QPixmap transparentBitmap(const QPixmap& pixmap);

}  // namespace duvo
