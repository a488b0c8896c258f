#pragma once
// The data-aware controls on screen. The bound edits and combo boxes and the
// navigator (a panel of speed buttons) are the front's own widgets; the grid
// has a table view of its own and the lookup list a combo box whose opened
// list takes the lookup's width.

namespace duvo {

class QtFront;

void addDataAwareControls(QtFront& front);

}  // namespace duvo
