// The add-actuator window's handlers: the name box, the four lists, the save
// and the closing, which refreshes the actuator catalogue window.
#include "catalogue_windows/Dodanie_silownika.h"
#include "catalogue/CatalogueEntries.h"
#include "catalogue_windows/CatalogueMessages.h"
#include "catalogue_windows/Dodatki.h"
#include "catalogue_windows/EntryBoxes.h"
#include "catalogue_windows/NameLists.h"
#include "catalogue_windows/Napiecie.h"
#include "catalogue_windows/NewTypes.h"
#include "catalogue_windows/Silownik.h"
#include "catalogue_windows/Sprzezenie.h"
#include "catalogue_windows/Sterowanie.h"
#include "ui/Help.h"

namespace duvo {

namespace {

const std::size_t kNameLimit = cellCapacity(SilownikColumn::nazwa);

}  // namespace

SilownikEntry TForm18::entry() const {
    return {Edit1->Text(), ComboBox5->Items().toVector(), ComboBox6->Items().toVector(),
            ComboBox7->Items().toVector(), ComboBox8->Items().toVector()};
}

void TForm18::entryChanged() {
    Button9->SetEnabled(entryComplete(entry()));
}

void TForm18::Edit1Change(TObject*) {
    if (!keepToCell(Edit1, kNameLimit)) {
        entryChanged();
    }
}

void TForm18::Edit1KeyPress(TObject*, char32_t& Key) {
    entryKeyPress(Edit1, Key, kNameLimit, KeyKind::CodePageText);
}

void TForm18::Button1Click(TObject*) {
    ComboBox5->Clear();
    entryChanged();
    Form7->ShowModal();
}

void TForm18::Button2Click(TObject*) {
    ComboBox6->Clear();
    entryChanged();
    Form20->ShowModal();
}

void TForm18::Button3Click(TObject*) {
    ComboBox7->Clear();
    entryChanged();
    Form21->ShowModal();
}

void TForm18::Button4Click(TObject*) {
    ComboBox8->Clear();
    entryChanged();
    Form22->ShowModal();
}

void TForm18::Button9Click(TObject*) {
    SilownikEntry actuator = entry();
    if (!storeNewType(actuator, Silowniki)) {
        return;
    }
    ListBox1->Items().Add(actuator.nazwa);
    for (TComboBox* c : {ComboBox5, ComboBox6, ComboBox7, ComboBox8}) {
        c->Clear();
    }
    Edit1->Clear();
    entryChanged();
}

void TForm18::Button11Click(TObject*) {
    for (TComboBox* c :
         {Form17->ComboBox1, Form17->ComboBox5, Form17->ComboBox6, Form17->ComboBox7, Form17->ComboBox8}) {
        c->Clear();
    }
    Edit1->Clear();
    Close();
    Form17->enableTypeButtons(false);
}

void TForm18::FormClose(TObject*, TCloseAction&) {
    for (TComboBox* c : {Form17->ComboBox5, Form17->ComboBox6, Form17->ComboBox7, Form17->ComboBox8}) {
        c->Clear();
    }
    loadNames(Form17->ListBox1->Items(), silownikiFile(), Silowniki, Names::inUse);
    Edit1->Clear();
}

void TForm18::FormKeyDown(TObject*, std::uint16_t& Key, TShiftState) {
    if (Key == VK_F1) {
        showHelp();
    }
}

}  // namespace duvo
