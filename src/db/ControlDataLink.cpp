#include "db/ControlDataLink.h"

namespace duvo {

TField* ControlDataLink::fieldNamed(const std::string& name) const {
    return Active() ? DataSet()->FindField(name) : nullptr;
}

void ControlDataLink::activeChanged() {
    if (onActiveChanged) {
        onActiveChanged();
    }
}

void ControlDataLink::rowMoved() {
    if (onRowMoved) {
        onRowMoved();
    }
}

void ControlDataLink::dataChanged(const TField* field) {
    if (onDataChanged) {
        onDataChanged(field);
    }
}

void ControlDataLink::stateChanged() {
    if (onStateChanged) {
        onStateChanged();
    }
}

void ControlDataLink::updateData() {
    if (onUpdateData) {
        onUpdateData();
    }
}

}  // namespace duvo
