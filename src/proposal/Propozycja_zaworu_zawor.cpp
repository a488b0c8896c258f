// The picked valve and the actuator selection: what a valve picked in the
// valve list offers, the actuators on offer in actuator-selection mode, and
// the reset of the actuator filters.
#include <array>

#include "catalogue/ActuatorLists.h"
#include "catalogue/CatalogueFiles.h"
#include "catalogue/ValveFilter.h"
#include "catalogue/ValveLists.h"
#include "common/InstallFolder.h"
#include "proposal/ActuatorFilters.h"
#include "proposal/ListFilling.h"
#include "proposal/PageTabs.h"
#include "proposal/Propozycja_zaworu.h"

namespace duvo {

namespace {

bool valvePicked(const TForm5& f) {
    return f.ListBox5->ItemIndex() >= 0;
}

// A list of the picked valve, chosen at the option its valve filter points at.
void showOptions(TComboBox& combo, const std::vector<std::string>& options, ValveFilterColumn column,
                 const TComboBox& filter) {
    setItems(combo.Items(), options);
    // The list sorts what it is given, so the index is found among its own items.
    combo.SetItemIndex(static_cast<int>(startingOption(column, combo.Items().toVector(), filter.Text())));
}

// In valve selection with a valve picked, shows that valve again so that its
// actuators are offered afresh; each option the engineer chose stays chosen
// while the valve lists it.
void showPickedValveAgain(TForm5& f) {
    if (!f.CheckBox2->Checked() || !valvePicked(f)) {
        return;
    }
    const std::array<TComboBox*, 4> options{f.CBP1, f.CBP2, f.CBP3, f.CBP5};
    std::array<std::string, 4> chosen;
    for (std::size_t i = 0; i < options.size(); ++i) {
        chosen[i] = options[i]->Text();
    }
    f.Button3->Click();
    for (std::size_t i = 0; i < options.size(); ++i) {
        int kept = indexOfExact(options[i]->Items(), chosen[i]);
        if (kept >= 0) {
            options[i]->SetItemIndex(kept);
        }
    }
}

}  // namespace

void TForm5::Button3Click(TObject*) {
    CoversShown covers(
        {LMDComboBox1, LMDComboBox2, LMDComboBox3, ComboBox13, ComboBox14, ComboBox15, ComboBox16});
    SpeedButton1->SetEnabled(true);
    for (TComboBox* option : {ComboBox7, ComboBox8, ComboBox9}) {
        option->Clear();
    }
    PG1->SetVisible(true);
    setTabShown(*PG11, CheckBox2->Checked());
    setTabShown(*TabSheet1, CheckBox1->Checked());
    for (TControl* option : std::initializer_list<TControl*>{CBP1, CBP2, CBP3, CBP5, Label9, Label3, Label106,
                                                             Label8, Label93, Label224, Label227, Label6}) {
        option->SetEnabled(true);
    }
    CheckListBox1->Clear();

    PickedValve valve =
        pickedValve(Zawory, valvePicked(*this) ? ListBox5->Items()[ListBox5->ItemIndex()] : "");
    showOptions(*CBP1, valve.diameters, ValveFilterColumn::diameter, *SRED);
    showOptions(*CBP2, valve.kvs, ValveFilterColumn::kvs, *KVS);
    showOptions(*CBP3, valve.connections, ValveFilterColumn::connection, *Przylacze);
    showOptions(*CBP5, valve.kinds, ValveFilterColumn::kind, *ComboBox6);
    setItems(ListBox1->Items(), valve.actuators);
    offerActuatorFilters(*this);
}

void TForm5::Button1Click(TObject*) {
    if (CheckBox1->Checked()) {
        setTabShown(*TabSheet1, true);
        PG1->SetVisible(true);
        PG1->SetActivePage(TabSheet1);
        CoversShown covers({LMDComboBox1, LMDComboBox2, LMDComboBox3});
        for (TLabel* caption : {Label13, Label14, Label19}) {
            caption->SetEnabled(true);
        }
        readCatalogue(silownikiPath(currentInstallFolder()), Silowniki);
        if (!valvePicked(*this)) {
            setItems(ListBox1->Items(), actuatorNames(Silowniki));
        }
        offerActuatorFilters(*this);
        ListBox1->SetItemIndex(-1);
        for (TComboBox* filter : {ComboBox1, ComboBox2, ComboBox3}) {
            filter->SetEnabled(true);
        }
        if (!CheckBox2->Checked()) {
            setTabShown(*PG11, false);
        }
    } else {
        for (TControl* filter : std::initializer_list<TControl*>{SpeedButton2, ComboBox1, ComboBox2,
                                                                 ComboBox3, Label13, Label14, Label19}) {
            filter->SetEnabled(false);
        }
        setTabShown(*TabSheet1, false);
        // Hidden with their tab, the actuator lists keep no pick.
        for (TListBox* list : {ListBox1, ListBox2, ListBox3, ListBox4}) {
            list->SetItemIndex(-1);
        }
        for (TComboBox* option : {ComboBox7, ComboBox8, ComboBox9}) {
            option->Clear();
        }
        CheckListBox1->Clear();
        for (TComboBox* filter : {ComboBox1, ComboBox2, ComboBox3}) {
            filter->SetItemIndex(-1);
        }
        kolejnoscFiltrow.clear();
    }
}

void TForm5::CheckBox1Click(TObject*) {
    showPickedValveAgain(*this);
    Button1->Click();
}

void TForm5::SpeedButton2Click(TObject*) {
    showPickedValveAgain(*this);
    offerActuatorFilters(*this);
    for (TComboBox* filter : {ComboBox1, ComboBox2, ComboBox3}) {
        filter->SetItemIndex(0);
    }
    CheckListBox1->Clear();
    SpeedButton2->SetEnabled(false);
}

}  // namespace duvo
