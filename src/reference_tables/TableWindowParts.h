#pragma once
// What the liquids and valve-type windows share: the strip along the top with
// the record navigator, and the grid with its editing options.

#include <string>

#include "db/TDBGrid.h"
#include "db/TDBNavigator.h"
#include "db/TDataSource.h"
#include "db/TTable.h"
#include "ui/Panel.h"

namespace duvo {

// A strip 41 pixels high along the top of the window, without bevel.
TPanel* navigatorStrip(TComponent* owner, TWinControl* window, int width);
// A flat navigator in the strip, bound to the source, with its ten Polish hints.
TDBNavigator* tableNavigator(TComponent* owner, TPanel* strip, const std::string& source);
// A grid filling its parent: editing in cells, Tab between cells, a confirmed
// delete, an untouched new row dropped on leaving, several rows selectable.
TDBGrid* tableGrid(TComponent* owner, TWinControl* parent, const std::string& source);
// The table file of the running program's tables folder behind the source,
// opened: one that cannot be opened fails the window's creation, and with it
// the start-up.
TTable* openedTable(TComponent* owner, TDataSource* source, const std::string& file);

}  // namespace duvo
