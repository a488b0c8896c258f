#pragma once
// Widgets that paint what the windows' own controls paint: a panel with its
// bevels and centred caption, a bevel line or frame, a picture drawn as an
// image control draws it. They hold a copy of what to paint, set by their
// binding from the model.

#include <QPixmap>
#include <QWidget>

#include "ui/Image.h"
#include "ui/Panel.h"

namespace duvo {

class PanelWidget : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QString caption;
        TBevelCut outer = TBevelCut::bvRaised;
        TBevelCut inner = TBevelCut::bvNone;
        int bevelWidth = 1;
        bool border = false;
    };
    explicit PanelWidget(QWidget* parent) : QWidget(parent) {}
    void setLook(const Look& look);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
};

class BevelWidget : public QWidget {
    Q_OBJECT
public:
    explicit BevelWidget(QWidget* parent) : QWidget(parent) {}
    void setLook(TBevelShape shape, TBevelStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBevelShape shape_ = TBevelShape::bsBox;
    TBevelStyle style_ = TBevelStyle::bsLowered;
};

class ImageWidget : public QWidget {
    Q_OBJECT
public:
    struct Look {
        TPicture picture;
        bool stretch = false;
        bool proportional = false;
        bool center = false;
        bool transparent = false;
    };
    explicit ImageWidget(QWidget* parent) : QWidget(parent) {}
    void setLook(const Look& look);
    // Where the picture lands in a widget of this size.
    static QRect placement(const QSize& picture, const QSize& area, const Look& look);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
    QPixmap pixmap_;
};

}  // namespace duvo
