#pragma once
// The data grid on screen: a table view over the grid's rows. A click on a
// cell is the grid's cell click; keys reach the grid through the front; the
// cell editor is drawn in its cell from the grid's editor text and caret.

#include <QTableView>

#include "db/TDBGrid.h"
#include "qt/ControlBinding.h"

namespace duvo {

class DbGridModel;

class DbGridBinding : public ControlBinding {
    Q_OBJECT
public:
    DbGridBinding(QtFront& front, TDBGrid& model, QWidget* parent);

    QTableView* view() const { return view_; }

protected:
    void syncContent(Change what) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDBGrid* grid() const { return static_cast<TDBGrid*>(control_); }
    void applyColumns();
    void applyCurrent();

    QTableView* view_;
    // The view's cell area, which takes the clicks; compared only, as it may
    // be going away while it still sends events.
    QWidget* viewport_;
    DbGridModel* model_;
};

}  // namespace duvo
