#pragma once
// A widget with its shown children painted onto a printer's page as lines and
// text rather than one bitmap. Each widget is recorded on its own and played
// back clipped to its place in its parent, as a screen clips it.

#include <QPainter>
#include <QRect>
#include <QWidget>

namespace duvo {

// Paints the area of the widget (in its own coordinates) at the painter's origin.
void paintOnPage(QPainter& painter, QWidget& widget, const QRect& area);

}  // namespace duvo
