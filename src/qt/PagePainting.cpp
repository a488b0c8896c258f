#include "qt/PagePainting.h"

#include <QPicture>

namespace duvo {

namespace {

// The root fills its background as a window does; a child only as it fills it on screen.
void paintTree(QPainter& painter, QWidget& widget, const QRect& area, QWidget::RenderFlags flags) {
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    QPicture own;
    QPainter recorder(&own);
    widget.render(&recorder, QPoint(), QRegion(widget.rect()), flags);
    recorder.end();
    // A picture plays back at the resolution of the page: undo that.
    painter.save();
    painter.scale(static_cast<double>(own.logicalDpiX()) / painter.device()->logicalDpiX(),
                  static_cast<double>(own.logicalDpiY()) / painter.device()->logicalDpiY());
    painter.drawPicture(0, 0, own);
    painter.restore();
    for (QObject* o : widget.children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isWindow() || child->isHidden()) {
            continue;
        }
        QRect place = child->geometry() & area;
        if (place.isEmpty()) {
            continue;
        }
        painter.save();
        painter.translate(child->pos());
        paintTree(painter, *child, place.translated(-child->pos()), {});
        painter.restore();
    }
    painter.restore();
}

}  // namespace

void paintOnPage(QPainter& painter, QWidget& widget, const QRect& area) {
    painter.save();
    painter.translate(-area.topLeft());
    paintTree(painter, widget, area, QWidget::DrawWindowBackground);
    painter.restore();
}

}  // namespace duvo
