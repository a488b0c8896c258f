#include "order/SheetCells.h"

#include <stdexcept>

#include "order/Formularz.h"
#include "order/Formularz1.h"
#include "ui/Edit.h"
#include "ui/Label.h"

namespace duvo {

namespace {

const SheetCell& writableCell(SheetRow row, SheetColumn column) {
    const SheetCell* cell = findCell(row, column);
    if (!cell || typedRow(row)) {
        throw std::invalid_argument("the order sheet has no written cell " + std::string(rowKey(row)) +
                                    " in that column");
    }
    return *cell;
}

TForm* sheetForm(SheetForm form) {
    return form == SheetForm::orderForm ? static_cast<TForm*>(Form37) : static_cast<TForm*>(Form36);
}

void show(const SheetCell& cell, SheetForm form, const std::string& text) {
    if (TForm* f = sheetForm(form)) {
        if (auto* label = dynamic_cast<TLabel*>(f->FindComponent(cell.control(form)))) {
            label->SetCaption(text);
        }
    }
}

}  // namespace

void writeCell(SheetRow row, SheetColumn column, const std::string& text) {
    const SheetCell& cell = writableCell(row, column);
    show(cell, SheetForm::orderForm, text);
    show(cell, SheetForm::printTemplate, text);
}

void resetCell(SheetRow row, SheetColumn column) {
    const SheetCell& cell = writableCell(row, column);
    show(cell, SheetForm::orderForm, cell.orderFormText);
    show(cell, SheetForm::printTemplate, cell.templateText);
}

void copyTypedLines() {
    if (!Form37 || !Form36) {
        return;
    }
    for (const SheetCell& cell : sheetCells()) {
        if (typedRow(cell.row)) {
            auto* edit = dynamic_cast<TEdit*>(Form37->FindComponent(cell.orderFormControl));
            show(cell, SheetForm::printTemplate, edit ? edit->Text() : std::string());
        }
    }
}

SheetColumn stateColumn(State state) {
    switch (state) {
        case State::Minimal:
            return SheetColumn::minimal;
        case State::Maximal:
            return SheetColumn::maximal;
        default:
            return SheetColumn::nominal;
    }
}

TLabel* cellLabel(SheetForm form, SheetRow row, SheetColumn column) {
    const SheetCell* cell = findCell(row, column);
    TForm* f = sheetForm(form);
    if (!cell || !f) {
        return nullptr;
    }
    return dynamic_cast<TLabel*>(f->FindComponent(cell->control(form)));
}

}  // namespace duvo
