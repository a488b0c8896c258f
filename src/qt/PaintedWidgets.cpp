#include "qt/PaintedWidgets.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "qt/Pictures.h"

namespace duvo {

namespace {

// One bevel ring of the given width, inset from r; returns the rect inside it.
QRect drawBevel(QPainter& p, QRect r, TBevelCut cut, int width, const QPalette& pal) {
    if (cut == TBevelCut::bvNone) {
        return r;
    }
    if (cut != TBevelCut::bvSpace) {
        qDrawShadeRect(&p, r, pal, cut == TBevelCut::bvLowered, width, 0);
    }
    return r.adjusted(width, width, -width, -width);
}

}  // namespace

void PanelWidget::setLook(const Look& look) {
    look_ = look;
    update();
}

void PanelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    const QPalette& pal = palette();
    if (look_.border) {
        qDrawWinPanel(&p, r, pal, true);
        r.adjust(2, 2, -2, -2);
    }
    r = drawBevel(p, r, look_.outer, look_.bevelWidth, pal);
    r = drawBevel(p, r, look_.inner, look_.bevelWidth, pal);
    if (!look_.caption.isEmpty()) {
        p.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic, look_.caption);
    }
}

void BevelWidget::setLook(TBevelShape shape, TBevelStyle style) {
    shape_ = shape;
    style_ = style;
    update();
}

void BevelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    bool sunken = style_ == TBevelStyle::bsLowered;
    QColor first = sunken ? pal.color(QPalette::Dark) : pal.color(QPalette::Light);
    QColor second = sunken ? pal.color(QPalette::Light) : pal.color(QPalette::Dark);
    QRect r = rect();
    auto hline = [&](int y) {
        p.setPen(first);
        p.drawLine(r.left(), y, r.right(), y);
        p.setPen(second);
        p.drawLine(r.left(), y + 1, r.right(), y + 1);
    };
    auto vline = [&](int x) {
        p.setPen(first);
        p.drawLine(x, r.top(), x, r.bottom());
        p.setPen(second);
        p.drawLine(x + 1, r.top(), x + 1, r.bottom());
    };
    switch (shape_) {
        case TBevelShape::bsBox:
            qDrawShadeRect(&p, r, pal, sunken, 1, 0);
            break;
        case TBevelShape::bsFrame:
            qDrawShadeRect(&p, r.adjusted(0, 0, -1, -1), pal, sunken, 1, 0);
            qDrawShadeRect(&p, r.adjusted(1, 1, 0, 0), pal, !sunken, 1, 0);
            break;
        case TBevelShape::bsTopLine:
            hline(r.top());
            break;
        case TBevelShape::bsBottomLine:
            hline(r.bottom() - 1);
            break;
        case TBevelShape::bsLeftLine:
            vline(r.left());
            break;
        case TBevelShape::bsRightLine:
            vline(r.right() - 1);
            break;
        case TBevelShape::bsSpacer:
            break;
    }
}

void ImageWidget::setLook(const Look& look) {
    if (!(look.picture == look_.picture) || look.transparent != look_.transparent || pixmap_.isNull()) {
        QPixmap loaded = loadPicture(look.picture);
        pixmap_ = look.transparent ? transparentBitmap(loaded) : loaded;
    }
    look_ = look;
    update();
}

QRect ImageWidget::placement(const QSize& picture, const QSize& area, const Look& look) {
    QSize size = picture;
    if (look.stretch) {
        size = look.proportional ? picture.scaled(area, Qt::KeepAspectRatio) : area;
    } else if (look.proportional && (picture.width() > area.width() || picture.height() > area.height())) {
        size = picture.scaled(area, Qt::KeepAspectRatio);
    }
    QPoint at(0, 0);
    if (look.center) {
        at = QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    }
    return QRect(at, size);
}

void ImageWidget::paintEvent(QPaintEvent*) {
    if (pixmap_.isNull()) {
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(placement(pixmap_.size(), size(), look_), pixmap_);
}

}  // namespace duvo
