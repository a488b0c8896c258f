#pragma once
// The writers' door to the order sheet: one call writes a cell on the order
// form (Form37) and on the print template (Form36) with the same text, each
// form under its own label. A form not created yet is left out.

#include <string>

#include "order_sheet/OrderSheet.h"
#include "sizing/TabState.h"

namespace duvo {

class TLabel;

// Writes the cell on both forms; raises std::invalid_argument for a column the
// row does not have, and for the lines the engineer types on the order form.
void writeCell(SheetRow row, SheetColumn column, const std::string& text);
// Puts the design text back on both forms.
void resetCell(SheetRow row, SheetColumn column);

// Copies the client, project and note lines typed on the order form into the template.
void copyTypedLines();

// The column of an operating state.
SheetColumn stateColumn(State state);

// The label that shows the cell on one form (for the template's typed lines
// too), or nullptr when that form does not exist.
TLabel* cellLabel(SheetForm form, SheetRow row, SheetColumn column);

}  // namespace duvo
