// The actuator filters, set and taken away in any order, and the actuator
// picked in one of the four actuator lists.
#include "catalogue/ActuatorLists.h"
#include "catalogue/CatalogueFiles.h"
#include "common/InstallFolder.h"
#include "proposal/ActuatorFilters.h"
#include "proposal/ListFilling.h"
#include "proposal/Propozycja_zaworu.h"

namespace duvo {

int aktywnaLista = 0;

namespace {

// A choice in one filter: "" takes it out of the order, a value sets it.
void filterChosen(TForm5& f, const TComboBox& filter, SilownikColumn column) {
    CoversShown covers({f.LMDComboBox1, f.LMDComboBox2, f.LMDComboBox3});
    if (filter.ItemIndex() > 0) {
        f.SpeedButton2->SetEnabled(true);
    }
    // Whatever was picked is no longer on show.
    for (TComboBox* option : {f.ComboBox7, f.ComboBox8, f.ComboBox9}) {
        option->Clear();
    }
    f.CheckListBox1->Clear();
    if (filter.ItemIndex() < 0) {
        return;
    }
    kolejnoscFiltrow = chooseFilter(kolejnoscFiltrow, column, filter.Text());
    if (kolejnoscFiltrow.empty()) {
        // No filter left: the actuators on offer start again, nothing picked
        // or chosen, so no pick stands without its options.
        f.Button1->Click();
        return;
    }
    showFilterResult(f);
}

void offer(TComboBox& option, const std::vector<std::string>& values) {
    setItems(option.Items(), values);
    option.SetItemIndex(0);
}

// What the actuator picked in the list offers: each option once, the first
// chosen, and every additional parameter unticked.
void actuatorPicked(TForm5& f, const TListBox& list, int number) {
    aktywnaLista = number;
    for (TControl* option : std::initializer_list<TControl*>{f.ComboBox7, f.ComboBox8, f.ComboBox9, f.Label21,
                                                             f.Label23, f.Label22, f.Label17}) {
        option->SetEnabled(true);
    }
    for (TComboBox* option : {f.ComboBox7, f.ComboBox8, f.ComboBox9}) {
        option->Clear();
    }
    f.CheckListBox1->Clear();
    if (list.ItemIndex() < 0) {
        return;
    }
    PickedActuator actuator = pickedActuator(f.Silowniki, list.Items()[list.ItemIndex()]);
    offer(*f.ComboBox7, actuator.sterowanie);
    offer(*f.ComboBox8, actuator.sprzezenie);
    offer(*f.ComboBox9, actuator.napiecie);
    setItems(f.CheckListBox1->Items(), actuator.dodatki);
}

}  // namespace

void TForm5::ComboBox1Change(TObject*) {
    filterChosen(*this, *ComboBox1, SilownikColumn::sterowanie);
}

void TForm5::ComboBox2Change(TObject*) {
    filterChosen(*this, *ComboBox2, SilownikColumn::sprzezenie);
}

void TForm5::ComboBox3Change(TObject*) {
    filterChosen(*this, *ComboBox3, SilownikColumn::napiecie);
}

void TForm5::Button4Click(TObject*) {
    // The list of every actuator on offer shows the catalogue as it is now.
    readCatalogue(silownikiPath(currentInstallFolder()), Silowniki);
    actuatorPicked(*this, *ListBox1, 1);
}

void TForm5::ListBox2Click(TObject*) {
    actuatorPicked(*this, *ListBox2, 2);
}

void TForm5::ListBox3Click(TObject*) {
    actuatorPicked(*this, *ListBox3, 3);
}

void TForm5::ListBox4Click(TObject*) {
    actuatorPicked(*this, *ListBox4, 4);
}

}  // namespace duvo
