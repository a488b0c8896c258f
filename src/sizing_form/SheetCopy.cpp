#include "sizing_form/SheetCopy.h"

#include <string>
#include <variant>

#include "order/SheetCells.h"
#include "sizing_form/StateControls.h"

namespace duvo {

namespace {

// The medium name the tab shows: the medium list of the water tab, the
// chosen liquid of the other-liquids tab.
struct MediumName {};
// The valve characteristic, which both tabs take from the water tab.
struct Characteristic {};

// A row of a state comes from the state's own control, from the tab's one
// control for every state, or is the medium name.
using StateSource = std::variant<TEdit * StateControls::*, TEdit * TabControls::*, MediumName>;

struct StateRowCopy {
    SheetRow row;
    StateSource source;
    // The box of the tab that must be ticked for the row to be written.
    TCheckBox* TabControls::*onlyWhen = nullptr;
    // An empty text is not written.
    bool skipEmpty = false;
};

const StateRowCopy kStateRows[] = {
    {SheetRow::medium, MediumName{}},
    {SheetRow::p1, &StateControls::p1},
    {SheetRow::p2, &StateControls::p2},
    {SheetRow::Q, &StateControls::Q},
    {SheetRow::T1, &StateControls::T},
    {SheetRow::viscosity, &StateControls::nu},
    {SheetRow::pv, &StateControls::pv},
    {SheetRow::pc, &StateControls::pc},
    {SheetRow::density, &StateControls::rho},
    {SheetRow::D1, &TabControls::D1, &TabControls::diametersKnown},
    {SheetRow::D2, &TabControls::D2, &TabControls::diametersKnown},
    {SheetRow::wall, &TabControls::wallThickness, &TabControls::wallThicknessKnown},
    {SheetRow::Kv, &StateControls::kv},
    {SheetRow::velocity, &StateControls::velocity},
    {SheetRow::stroke, &StateControls::travel},
    {SheetRow::noise, &StateControls::noise, nullptr, true},
};

// Cells written on every hand-off, whatever the states ticked.
struct TabCellCopy {
    SheetRow row;
    SheetColumn column;
    std::variant<TComboBox * TabControls::*, Characteristic> source;
};

const TabCellCopy kTabCells[] = {
    {SheetRow::p1, SheetColumn::unit, &TabControls::p1Unit},
    {SheetRow::p2, SheetColumn::unit, &TabControls::p2Unit},
    {SheetRow::Q, SheetColumn::unit, &TabControls::flowUnit},
    {SheetRow::T1, SheetColumn::unit, &TabControls::temperatureUnit},
    // The pressure drop across the valve is in the unit of p1.
    {SheetRow::valveDp, SheetColumn::unit, &TabControls::p1Unit},
    {SheetRow::characteristic, SheetColumn::value, Characteristic{}},
};

// What one tab hands over.
struct TabSources {
    TForm4& form;
    Tab tab;
    TabControls controls;

    std::string text(const StateSource& source, const StateControls& state) const {
        if (auto* own = std::get_if<TEdit * StateControls::*>(&source)) {
            return (state.**own)->Text();
        }
        if (auto* shared = std::get_if<TEdit * TabControls::*>(&source)) {
            return (controls.**shared)->Text();
        }
        return (tab == Tab::Water ? static_cast<TComboBox*>(form.Medium) : form.DB111)->Text();
    }

    std::string text(const std::variant<TComboBox * TabControls::*, Characteristic>& source) const {
        if (auto* unit = std::get_if<TComboBox * TabControls::*>(&source)) {
            return (controls.**unit)->Text();
        }
        return form.Edit43->Text();
    }
};

}  // namespace

void copyToOrderSheet(TForm4& f, Tab tab) {
    const TabSources sources{f, tab, tabControls(f, tab)};
    for (State state : kStates) {
        const StateControls controls = stateControls(f, tab, state);
        const SheetColumn column = stateColumn(state);
        for (const StateRowCopy& copy : kStateRows) {
            const bool copied =
                controls.box->Checked() && (!copy.onlyWhen || (sources.controls.*copy.onlyWhen)->Checked());
            const std::string text = copied ? sources.text(copy.source, controls) : std::string();
            if (copied && !(copy.skipEmpty && text.empty())) {
                writeCell(copy.row, column, text);
            } else {
                resetCell(copy.row, column);
            }
        }
    }
    for (const TabCellCopy& copy : kTabCells) {
        writeCell(copy.row, copy.column, sources.text(copy.source));
    }
}

}  // namespace duvo
