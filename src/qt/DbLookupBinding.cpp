#include "qt/DbLookupBinding.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace duvo {

DbLookupBinding::DbLookupBinding(QtFront& front, TDBLookupComboBox& lookup, QWidget* parent)
    : ComboBoxBinding(front, lookup, parent) {}

void DbLookupBinding::syncContent(Change what) {
    ComboBoxBinding::syncContent(what);
    if (what == Change::Property) {
        auto* box = static_cast<QComboBox*>(widget());
        int width = static_cast<TDBLookupComboBox*>(control_)->DropDownWidth();
        box->view()->setMinimumWidth(width > 0 ? width : 0);
    }
}

}  // namespace duvo
