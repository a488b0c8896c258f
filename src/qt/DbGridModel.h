#pragma once
// The rows of a data grid as a Qt table: every stored row in table order with
// the new row at its place, the titles of the columns, the row indicator, the
// selected rows and the open cell editor's text, all read from the grid.

#include <QAbstractTableModel>

#include "db/TDBGrid.h"
#include "qt/ControlBinding.h"

namespace duvo {

class DbGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Reads the grid of the binding; nothing once the grid is gone.
    explicit DbGridModel(ControlBinding& binding);

    // Rows or data changed: everything is read again.
    void reload();
    // One cell changed its text (the editor's).
    void cellChanged(int column, int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    TDBGrid* grid() const { return static_cast<TDBGrid*>(binding_.control()); }

    ControlBinding& binding_;
};

}  // namespace duvo
