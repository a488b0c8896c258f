#pragma once
// The order sheet's vocabulary. The sheet exists twice, on the order form and
// on its print template; a cell is named by its row and column, and each form
// gives it a label of its own (the names differ between the forms, and some
// names stand for different cells). Nothing here knows a control.

#include <span>
#include <string_view>

namespace duvo {

enum class SheetRow {
    // the input table
    medium,
    p1,
    p2,
    Q,
    T1,
    viscosity,
    pv,
    pc,
    density,
    ap,
    D1,
    D2,
    wall,
    // the results table
    Kv,
    velocity,
    stroke,
    noise,
    authority,
    valveDp,
    // the valve section
    valveType,
    DN,
    Kvs,
    connection,
    valveKind,
    characteristic,
    // the actuator section
    actuatorType,
    control,
    feedback,
    voltage,
    // typed by the engineer on the order form, copied into the template when printing
    client,
    project,
    note1,
    note2,
    note3,
    note4,
};

// The four columns of the two tables; the valve and actuator rows have one
// value cell, the DN row a second one.
enum class SheetColumn { unit, minimal, nominal, maximal, value, secondValue };

enum class SheetForm { orderForm, printTemplate };

struct SheetCell {
    SheetRow row;
    SheetColumn column;
    const char* orderFormControl;  // a label, or for the typed lines an edit
    const char* templateLabel;
    const char* orderFormText;  // the design text
    const char* templateText;

    const char* control(SheetForm form) const {
        return form == SheetForm::orderForm ? orderFormControl : templateLabel;
    }
    const char* designText(SheetForm form) const {
        return form == SheetForm::orderForm ? orderFormText : templateText;
    }
};

// Every cell of the sheet, row by row from the top.
std::span<const SheetCell> sheetCells();
// The cell, or nullptr where the row has no such column.
const SheetCell* findCell(SheetRow row, SheetColumn column);
// The rows typed on the order form and copied when printing.
bool typedRow(SheetRow row);

// The caption of a row, which may read differently on the two forms.
struct SheetRowCaption {
    SheetRow row;
    const char* orderFormLabel;
    const char* templateLabel;
    const char* orderFormText;
    const char* templateText;
};

std::span<const SheetRowCaption> sheetRowCaptions();

// The row key as the writers' descriptions name it ("p1", "valveDp").
std::string_view rowKey(SheetRow row);

}  // namespace duvo
