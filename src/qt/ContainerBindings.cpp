#include "qt/ContainerBindings.h"

#include <QMouseEvent>
#include <QTabBar>

#include "qt/QtFront.h"
#include "qt/QtText.h"

namespace duvo {

PanelBinding::PanelBinding(QtFront& front, TPanel& panel, QWidget* parent)
    : ControlBinding(front, panel, new PanelWidget(parent)), panel_(static_cast<PanelWidget*>(widget())) {
    takeClicks(panel_);
}

void PanelBinding::syncContent(Change) {
    auto* p = static_cast<TPanel*>(control_);
    panel_->setLook({toQLines(p->Caption()), p->BevelOuter(), p->BevelInner(), std::max(1, p->BevelWidth()),
                     p->BorderStyle() == TBorderStyle::bsSingle});
}

GroupBoxBinding::GroupBoxBinding(QtFront& front, TGroupBox& box, QWidget* parent)
    : ControlBinding(front, box, new QGroupBox(parent)), box_(static_cast<QGroupBox*>(widget())) {
    box_->setFocusPolicy(Qt::NoFocus);
    takeClicks(box_);
}

void GroupBoxBinding::syncContent(Change) {
    box_->setTitle(toQString(static_cast<TGroupBox*>(control_)->Caption()));
}

ScrollBoxBinding::ScrollBoxBinding(QtFront& front, TScrollBox& box, QWidget* parent)
    : ControlBinding(front, box, new QScrollArea(parent)),
      area_(static_cast<QScrollArea*>(widget())),
      inner_(new QWidget) {
    area_->setWidget(inner_);
    area_->setWidgetResizable(false);
    area_->setFocusPolicy(Qt::NoFocus);
}

void ScrollBoxBinding::syncContent(Change) {
    bool border = static_cast<TScrollBox*>(control_)->BorderStyle() == TBorderStyle::bsSingle;
    area_->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
    area_->setFrameShadow(QFrame::Sunken);
    childGeometryChanged();
}

void ScrollBoxBinding::applyGeometry() {
    ControlBinding::applyGeometry();
    childGeometryChanged();
}

void ScrollBoxBinding::childGeometryChanged() {
    int right = 0;
    int bottom = 0;
    for (TControl* c : static_cast<TScrollBox*>(control_)->controls()) {
        if (c->Visible()) {
            right = std::max(right, c->Left() + c->Width());
            bottom = std::max(bottom, c->Top() + c->Height());
        }
    }
    QSize view = area_->viewport()->size();
    inner_->resize(std::max(right, view.width()), std::max(bottom, view.height()));
}

PageControlBinding::PageControlBinding(QtFront& front, TPageControl& pages, QWidget* parent)
    : ControlBinding(front, pages, new QTabWidget(parent)), tabs_(static_cast<QTabWidget*>(widget())) {
    tabs_->setUsesScrollButtons(true);
    tabBar_ = tabs_->tabBar();
    tabBar_->installEventFilter(this);
    tabs_->tabBar()->setFocusPolicy(Qt::NoFocus);
}

bool PageControlBinding::eventFilter(QObject* watched, QEvent* event) {
    QEvent::Type t = event->type();
    bool mouse =
        t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick || t == QEvent::MouseButtonRelease;
    if (!mouse || watched != tabBar_ || !control_) {
        return ControlBinding::eventFilter(watched, event);
    }
    if (t == QEvent::MouseButtonRelease) {
        return true;
    }
    auto* me = static_cast<QMouseEvent*>(event);
    int tab = tabs_->tabBar()->tabAt(me->position().toPoint());
    if (me->button() != Qt::LeftButton || tab < 0) {
        return true;
    }
    // The model counts only the tabs that show.
    int shown = 0;
    for (int i = 0; i < tab; ++i) {
        shown += tabs_->isTabVisible(i) ? 1 : 0;
    }
    TPageControl* p = pages();
    act([p, shown] { p->pickTab(shown); });
    return true;
}

void PageControlBinding::childrenBuilt() {
    SyncScope scope(*this);
    syncTabs();
    syncActive();
}

void PageControlBinding::syncTabs() {
    TPageControl* p = pages();
    for (int i = tabs_->count() - 1; i >= 0; --i) {
        tabs_->removeTab(i);
    }
    for (int i = 0; i < p->PageCount(); ++i) {
        TTabSheet* sheet = p->Pages(i);
        ControlBinding* b = QtFront::bindingOf(sheet);
        if (!b) {
            continue;
        }
        int at = tabs_->addTab(b->widget(), toQString(sheet->Caption()));
        tabs_->setTabVisible(at, sheet->TabVisible());
    }
}

void PageControlBinding::syncActive() {
    ControlBinding* b = QtFront::bindingOf(pages()->ActivePage());
    if (b && tabs_->currentWidget() != b->widget()) {
        tabs_->setCurrentWidget(b->widget());
    }
}

void PageControlBinding::syncContent(Change what) {
    SyncScope scope(*this);
    switch (what) {
        case Change::ItemIndex:
            syncActive();
            break;
        case Change::Items:
            syncTabs();
            syncActive();
            break;
        default: {
            static const QTabWidget::TabPosition positions[] = {QTabWidget::North, QTabWidget::South,
                                                                QTabWidget::West, QTabWidget::East};
            tabs_->setTabPosition(positions[static_cast<int>(pages()->TabPosition())]);
            syncTabs();
            syncActive();
            break;
        }
    }
}

TabSheetBinding::TabSheetBinding(QtFront& front, TTabSheet& sheet, QWidget* parent)
    : ControlBinding(front, sheet, new QWidget(parent)) {
    widget()->setFocusPolicy(Qt::NoFocus);
}

void TabSheetBinding::applyGeometry() {}

void TabSheetBinding::applyVisible() {}

void TabSheetBinding::syncContent(Change) {}

ContainerBinding::ContainerBinding(QtFront& front, TControl& control, QWidget* parent)
    : ControlBinding(front, control, new QWidget(parent)) {
    takeClicks(widget());
}

}  // namespace duvo
