#include "qt/Pictures.h"

#include <QBitmap>
#include <QImage>

#include "common/EmbeddedData.h"
#include "qt/QtText.h"

namespace duvo {

QPixmap loadPicture(const TPicture& picture) {
    QImage image;
    switch (picture.source) {
        case TPicture::Source::File:
            image.load(toQString(picture.path));
            break;
        case TPicture::Source::Embedded: {
            auto it = embeddedFiles().find(picture.path);
            if (it != embeddedFiles().end()) {
                image.loadFromData(reinterpret_cast<const uchar*>(it->second.data()),
                                   static_cast<int>(it->second.size()));
            }
            break;
        }
        case TPicture::Source::None:
            break;
    }
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QPixmap transparentBitmap(const QPixmap& pixmap) {
    if (pixmap.isNull() || pixmap.hasAlphaChannel()) {
        return pixmap;
    }
    QImage image = pixmap.toImage();
    QColor key = image.pixelColor(0, image.height() - 1);
    QPixmap out = pixmap;
    out.setMask(QBitmap::fromImage(image.createMaskFromColor(key.rgb(), Qt::MaskInColor)));
    return out;
}

}  // namespace duvo
