#include "qt/DbGridBinding.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "qt/DbGridModel.h"
#include "qt/QtColors.h"
#include "qt/QtFonts.h"
#include "qt/QtFront.h"
#include "qt/QtText.h"

namespace duvo {

namespace {

// Pixels of a row and of the row indicator, as the grid counts them.
constexpr int kRowHeight = 18;
constexpr int kIndicatorWidth = 12;

// Paints the cells: the current cell framed, and the open cell editor as the
// typed text on the window colour with its selection and caret.
class EditorDelegate : public QStyledItemDelegate {
public:
    explicit EditorDelegate(ControlBinding& binding) : QStyledItemDelegate(&binding), binding_(binding) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        auto* grid = static_cast<TDBGrid*>(binding_.control());
        bool current = grid && index.row() == grid->Row() && index.column() == grid->SelectedIndex();
        if (current && grid->EditorMode()) {
            paintEditor(*grid, painter, option.rect);
            return;
        }
        QStyleOptionViewItem plain = option;
        plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        QStyledItemDelegate::paint(painter, plain, index);
        if (current) {
            painter->save();
            painter->setPen(QPen(toQColor(grid->Font().Color), 1, Qt::DotLine));
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
            painter->restore();
        }
    }

private:
    static void paintEditor(const TDBGrid& grid, QPainter* painter, const QRect& cell) {
        const EditBuffer& editor = grid.Editor();
        QString text = toQString(editor.text);
        QFont font = toQFont(grid.Font());
        QFontMetrics metrics(font);
        QRect area = cell.adjusted(2, 0, -2, 0);
        int start = metrics.horizontalAdvance(text.left(editor.selStart));
        int end = metrics.horizontalAdvance(text.left(editor.selStart + editor.selLength));
        QColor ink = toQColor(grid.Font().Color);
        painter->save();
        painter->fillRect(cell, toQColor(clWindow));
        painter->setFont(font);
        painter->setPen(ink);
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
        if (editor.selLength > 0) {
            QRect selection(area.left() + start, area.top(), end - start, area.height());
            painter->fillRect(selection.adjusted(0, 2, 0, -2), toQColor(clHighlight));
            painter->setClipRect(selection);
            painter->setPen(toQColor(clHighlightText));
            painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
        } else {
            painter->drawLine(area.left() + start, area.top() + 3, area.left() + start, area.bottom() - 3);
        }
        painter->restore();
    }

    ControlBinding& binding_;
};

TShiftState shiftOf(Qt::KeyboardModifiers modifiers) {
    return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier)};
}

}  // namespace

DbGridBinding::DbGridBinding(QtFront& front, TDBGrid& model, QWidget* parent)
    : ControlBinding(front, model, new QTableView(parent)), view_(static_cast<QTableView*>(widget())) {
    model_ = new DbGridModel(*this);
    view_->setModel(model_);
    view_->setItemDelegate(new EditorDelegate(*this));
    view_->setSelectionMode(QAbstractItemView::NoSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setTabKeyNavigation(false);
    view_->setWordWrap(false);
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    view_->verticalHeader()->setMinimumSectionSize(kRowHeight);
    view_->verticalHeader()->setFixedWidth(kIndicatorWidth);
    view_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    view_->horizontalHeader()->setMinimumSectionSize(4);
    view_->horizontalHeader()->setHighlightSections(false);
    view_->horizontalHeader()->setSectionsClickable(false);
    viewport_ = view_->viewport();
    viewport_->installEventFilter(this);
    connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) {
                TDBGrid* g = grid();
                if (!g || syncing() || section >= g->Columns().Count()) {
                    return;
                }
                SyncScope scope(*this);
                front_.run([g, section, size] { g->Columns()[section]->SetWidth(size); });
            });
}

bool DbGridBinding::eventFilter(QObject* watched, QEvent* event) {
    if (watched != viewport_ || !control_) {
        return ControlBinding::eventFilter(watched, event);
    }
    QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease || type == QEvent::MouseMove) {
        return true;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) {
        return false;
    }
    auto* me = static_cast<QMouseEvent*>(event);
    TDBGrid* g = grid();
    QModelIndex at = view_->indexAt(me->position().toPoint());
    if (me->button() != Qt::LeftButton || !at.isValid()) {
        act([g] { g->focusByUser(); });
        return true;
    }
    TShiftState shift = shiftOf(me->modifiers());
    int column = at.column();
    int row = at.row();
    act([g, column, row, shift] { g->clickCell(column, row, shift); });
    return true;
}

void DbGridBinding::syncContent(Change what) {
    TDBGrid* g = grid();
    if (!g || !view_) {
        return;
    }
    SyncScope scope(*this, {view_->horizontalHeader()});
    switch (what) {
        case Change::Text:
            model_->cellChanged(g->SelectedIndex(), g->Row());
            break;
        case Change::ItemIndex:
            view_->viewport()->update();
            view_->verticalHeader()->viewport()->update();
            break;
        default:
            model_->reload();
            applyColumns();
            break;
    }
    applyCurrent();
}

void DbGridBinding::applyColumns() {
    TDBGrid* g = grid();
    TDBGridOptions options = g->Options();
    view_->horizontalHeader()->setVisible(options.contains(dgTitles));
    view_->verticalHeader()->setVisible(options.contains(dgIndicator));
    view_->setShowGrid(options.contains(dgColLines) || options.contains(dgRowLines));
    view_->horizontalHeader()->setSectionResizeMode(
        options.contains(dgColumnResize) ? QHeaderView::Interactive : QHeaderView::Fixed);
    QFont titleFont = toQFont(g->TitleFont());
    view_->horizontalHeader()->setFont(titleFont);
    view_->horizontalHeader()->setFixedHeight(std::max(kRowHeight, QFontMetrics(titleFont).height() + 8));
    QPalette palette = view_->palette();
    palette.setColor(QPalette::Button, toQColor(g->FixedColor()));
    view_->horizontalHeader()->setPalette(palette);
    view_->verticalHeader()->setPalette(palette);
    for (int i = 0; i < g->Columns().Count(); ++i) {
        view_->setColumnWidth(i, g->Columns()[i]->Width());
    }
}

// Keeps the current cell in view.
void DbGridBinding::applyCurrent() {
    TDBGrid* g = grid();
    int row = g->Row();
    if (row >= 0 && row < model_->rowCount() && g->SelectedIndex() < model_->columnCount()) {
        view_->scrollTo(model_->index(row, g->SelectedIndex()));
    }
}

}  // namespace duvo
