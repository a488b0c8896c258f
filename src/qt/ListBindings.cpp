#include "qt/ListBindings.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>

#include "qt/QtColors.h"
#include "qt/QtFront.h"
#include "qt/QtText.h"

namespace duvo {

ListBoxBinding::ListBoxBinding(QtFront& front, TListBox& model, QWidget* parent)
    : ControlBinding(front, model, new QListWidget(parent)), view_(static_cast<QListWidget*>(widget())) {
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view_->setUniformItemSizes(true);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    viewport_ = view_->viewport();
    viewport_->installEventFilter(this);
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int top) {
        TListBox* l = list();
        if (l && !syncing() && top != l->TopIndex()) {
            SyncScope scope(*this);
            front_.run([&] { l->SetTopIndex(top); });
        }
    });
}

bool ListBoxBinding::eventFilter(QObject* watched, QEvent* event) {
    QEvent::Type t = event->type();
    bool mouse = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick ||
                 t == QEvent::MouseButtonRelease || t == QEvent::MouseMove;
    if (!mouse || watched != viewport_ || !control_) {
        return ControlBinding::eventFilter(watched, event);
    }
    if (t == QEvent::MouseButtonRelease || t == QEvent::MouseMove) {
        return true;
    }
    auto* me = static_cast<QMouseEvent*>(event);
    if (me->button() != Qt::LeftButton) {
        return true;
    }
    QPoint at = me->position().toPoint();
    QListWidgetItem* item = view_->itemAt(at);
    TListBox* l = list();
    if (!item) {
        act([l] { l->focusByUser(); });
        return true;
    }
    int row = view_->row(item);
    TCheckListBox* checks = checkList();
    int markRight =
        view_->visualItemRect(item).left() + view_->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 6;
    if (checks && at.x() < markRight) {
        act([checks, row] { checks->toggle(row); });
    } else {
        act([l, row] { l->pick(row); });
    }
    return true;
}

void ListBoxBinding::syncItems() {
    const TStrings& items = list()->Items();
    TCheckListBox* checks = checkList();
    view_->clear();
    for (int i = 0; i < items.Count(); ++i) {
        auto* item = new QListWidgetItem(toQString(items[i]), view_);
        item->setSizeHint(QSize(0, std::max(1, list()->ItemHeight() + 2)));
        if (checks) {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(checks->Checked(i) ? Qt::Checked : Qt::Unchecked);
        }
    }
}

void ListBoxBinding::syncSelection() {
    int index = list()->ItemIndex();
    if (index < 0) {
        view_->clearSelection();
        view_->setCurrentRow(-1);
    } else if (view_->currentRow() != index || !view_->item(index)->isSelected()) {
        view_->setCurrentRow(index);
    }
}

void ListBoxBinding::syncScroll() {
    QScrollBar* bar = view_->verticalScrollBar();
    QSignalBlocker block(bar);
    bar->setValue(list()->TopIndex());
}

void ListBoxBinding::syncContent(Change what) {
    SyncScope scope(*this, {view_->verticalScrollBar()});
    if (what == Change::ItemIndex) {
        syncSelection();
        return;
    }
    syncItems();
    syncSelection();
    syncScroll();
}

namespace {

QIcon swatch(TColor color) {
    QPixmap pixmap(16, 12);
    pixmap.fill(toQColor(color));
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

}  // namespace

ColorBoxBinding::ColorBoxBinding(QtFront& front, TColorBox& box, QWidget* parent)
    : ControlBinding(front, box, new QComboBox(parent)), box_(static_cast<QComboBox*>(widget())) {
    box_->setIconSize(QSize(16, 12));
    box_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box_->setMinimumContentsLength(1);
    for (const NamedColor& c : box.colors()) {
        box_->addItem(swatch(c.color), toQString(c.name));
    }
    focusOnPress(box_);
    connect(box_, &QComboBox::activated, this, [this](int index) {
        TColorBox* b = colorBox();
        act([b, index] { b->pick(index); });
    });
}

void ColorBoxBinding::syncContent(Change) {
    SyncScope scope(*this);
    box_->setCurrentIndex(colorBox()->ItemIndex());
}

}  // namespace duvo
