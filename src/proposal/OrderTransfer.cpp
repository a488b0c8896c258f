#include "proposal/OrderTransfer.h"

#include "order/Formularz1.h"
#include "order/SheetCells.h"
#include "proposal/ListFilling.h"

namespace duvo {

namespace {

// The list in which the engineer picked last, while actuator selection is on
// and that list is on show with its pick.
const TListBox* actuatorListPicked(const TForm5& f) {
    const TListBox* lists[] = {f.ListBox1, f.ListBox2, f.ListBox3, f.ListBox4};
    if (!f.CheckBox1->Checked() || aktywnaLista < 1 || aktywnaLista > 4) {
        return nullptr;
    }
    const TListBox* list = lists[aktywnaLista - 1];
    return list->Visible() && list->ItemIndex() >= 0 ? list : nullptr;
}

}  // namespace

std::optional<OrderTransfer> readTransfer(const TForm5& f) {
    if (f.ListBox5->ItemIndex() < 0) {
        return std::nullopt;
    }
    OrderTransfer t;
    t.valve = {f.ListBox5->Items()[f.ListBox5->ItemIndex()],
               f.Label3->Caption(),
               f.CBP1->Text(),
               f.CBP2->Text(),
               f.CBP3->Text(),
               f.CBP5->Text()};
    if (const TListBox* list = actuatorListPicked(f)) {
        t.actuator = ChosenActuator{list->Items()[list->ItemIndex()], f.ComboBox7->Text(),
                                    f.ComboBox8->Text(), f.ComboBox9->Text()};
    }
    t.extras = f.CheckListBox1->Items().toVector();
    return t;
}

void writeTransfer(const OrderTransfer& t) {
    const SheetColumn value = SheetColumn::value;
    writeCell(SheetRow::valveType, value, t.valve.type);
    writeCell(SheetRow::DN, value, t.valve.diameterCaption);
    writeCell(SheetRow::DN, SheetColumn::secondValue, t.valve.diameter);
    writeCell(SheetRow::Kvs, value, t.valve.kvs);
    writeCell(SheetRow::connection, value, t.valve.connection);
    writeCell(SheetRow::valveKind, value, t.valve.kind);
    if (Form36) {
        setItems(Form36->Memo1->Items(), t.extras);
    }
    const SheetRow actuatorRows[] = {SheetRow::actuatorType, SheetRow::control, SheetRow::feedback,
                                     SheetRow::voltage};
    if (!t.actuator) {
        for (SheetRow row : actuatorRows) {
            resetCell(row, value);
        }
        return;
    }
    writeCell(SheetRow::actuatorType, value, t.actuator->type);
    writeCell(SheetRow::control, value, t.actuator->control);
    writeCell(SheetRow::feedback, value, t.actuator->feedback);
    writeCell(SheetRow::voltage, value, t.actuator->voltage);
}

}  // namespace duvo
