#include "qt/DbControls.h"

#include "qt/DbGridBinding.h"
#include "qt/DbLookupBinding.h"
#include "qt/QtFront.h"

namespace duvo {

void addDataAwareControls(QtFront& front) {
    front.addFactory([](QtFront& f, TControl& control, QWidget* parent) -> ControlBinding* {
        auto* grid = dynamic_cast<TDBGrid*>(&control);
        return grid ? new DbGridBinding(f, *grid, parent) : nullptr;
    });
    front.addFactory([](QtFront& f, TControl& control, QWidget* parent) -> ControlBinding* {
        auto* lookup = dynamic_cast<TDBLookupComboBox*>(&control);
        return lookup ? new DbLookupBinding(f, *lookup, parent) : nullptr;
    });
}

}  // namespace duvo
