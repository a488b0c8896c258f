#include "qt/DbGridModel.h"

#include "qt/QtColors.h"
#include "qt/QtFonts.h"
#include "qt/QtText.h"

namespace duvo {

namespace {

// The row indicator: the current row, a row in edit, the new row.
QString indicator(const TDBGrid& grid, int row) {
    TTable* table = grid.DataSource() ? grid.DataSource()->DataSet() : nullptr;
    if (!table || row != grid.Row()) {
        return {};
    }
    switch (table->State()) {
        case dsInsert:
            return QStringLiteral("*");
        case dsEdit:
            return QStringLiteral("I");
        default:
            return QStringLiteral("▶");
    }
}

}  // namespace

DbGridModel::DbGridModel(ControlBinding& binding) : QAbstractTableModel(&binding), binding_(binding) {}

void DbGridModel::reload() {
    beginResetModel();
    endResetModel();
}

void DbGridModel::cellChanged(int column, int row) {
    QModelIndex at = index(row, column);
    emit dataChanged(at, at);
}

int DbGridModel::rowCount(const QModelIndex& parent) const {
    TDBGrid* g = grid();
    return g && !parent.isValid() ? g->RowCount() : 0;
}

int DbGridModel::columnCount(const QModelIndex& parent) const {
    TDBGrid* g = grid();
    return g && !parent.isValid() ? g->Columns().Count() : 0;
}

QVariant DbGridModel::data(const QModelIndex& index, int role) const {
    TDBGrid* g = grid();
    if (!g || !index.isValid()) {
        return {};
    }
    bool selected = g->RowSelected(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return toQString(g->CellText(index.column(), index.row()));
        case Qt::BackgroundRole:
            return toQColor(selected ? clHighlight : g->Color());
        case Qt::ForegroundRole:
            return toQColor(selected ? clHighlightText : g->Font().Color);
        case Qt::FontRole:
            return toQFont(g->Font());
        default:
            return {};
    }
}

QVariant DbGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    TDBGrid* g = grid();
    if (!g) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return role == Qt::DisplayRole ? QVariant(indicator(*g, section)) : QVariant();
    }
    if (section < 0 || section >= g->Columns().Count()) {
        return {};
    }
    const TColumn& column = *g->Columns()[section];
    switch (role) {
        case Qt::DisplayRole:
            return toQString(column.TitleCaption());
        case Qt::BackgroundRole:
            return toQColor(column.TitleColor());
        case Qt::ForegroundRole:
            return toQColor(g->TitleFont().Color);
        case Qt::FontRole:
            return toQFont(g->TitleFont());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

}  // namespace duvo
