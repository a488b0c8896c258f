// The actuator catalogue window's handlers: loading the names, showing the
// lists of the selected type, deleting it, opening the add window, closing.
#include "catalogue_windows/Silownik.h"
#include "catalogue/CatalogueViews.h"
#include "catalogue_windows/CatalogueMessages.h"
#include "catalogue_windows/Dodanie_silownika.h"
#include "catalogue_windows/Dodatkied.h"
#include "catalogue_windows/NameLists.h"
#include "catalogue_windows/Napiecieed.h"
#include "catalogue_windows/Nazwaed.h"
#include "catalogue_windows/Sprzezenieed.h"
#include "catalogue_windows/Sterowanieed.h"
#include "catalogue_windows/TypeDeletes.h"
#include "proposal/Propozycja_zaworu.h"
#include "ui/Help.h"

namespace duvo {

void TForm17::enableTypeButtons(bool enabled) {
    for (TBitBtn* b : {Button1, Button9, Button2, Button6, Button7, Button8}) {
        b->SetEnabled(enabled);
    }
}

void TForm17::clearLists() {
    for (TComboBox* c : {ComboBox1, ComboBox5, ComboBox6, ComboBox7, ComboBox8}) {
        c->Clear();
    }
}

void TForm17::FormCreate(TObject*) {
    Button12->Click();
}

void TForm17::Button12Click(TObject*) {
    clearLists();
    loadNames(ListBox1->Items(), silownikiFile(), Silowniki, Names::inUse);
}

void TForm17::ListBox1Click(TObject*) {
    enableTypeButtons(true);
    std::string key = selectedItem(ListBox1);
    clearLists();
    ComboBox1->Items().Add(key);
    // A file that cannot be read: the lists come from the image as last read.
    readCatalogue(silownikiFile(), Silowniki);
    SilownikView view = silownikView(Silowniki, key);
    showList(ComboBox5, view.sterowanie);
    showList(ComboBox6, view.sprzezenie);
    showList(ComboBox7, view.napiecie);
    showList(ComboBox8, view.dodatki);
    ComboBox1->SetItemIndex(0);
}

void TForm17::Button1Click(TObject*) {
    if (ListBox1->ItemIndex() >= 0) {
        if (!deleteType(selectedItem(ListBox1), Silowniki)) {
            return;
        }
        clearLists();
    }
    Button1->SetEnabled(false);
    if (ListBox1->ItemIndex() >= 0) {
        ListBox1->Items().Delete(ListBox1->ItemIndex());
    }
}

void TForm17::Button5Click(TObject*) {
    Form18->ListBox1->Clear();
    for (TComboBox* c : {Form18->ComboBox5, Form18->ComboBox6, Form18->ComboBox7, Form18->ComboBox8}) {
        c->Clear();
    }
    Form18->entryChanged();
    loadNames(Form18->ListBox1->Items(), silownikiFile(), Silowniki, Names::inUse);
    Form18->Show();
}

void TForm17::Button9Click(TObject*) {
    openEditor(Form19, Form19->ListBox1, ComboBox1);
}

void TForm17::Button2Click(TObject*) {
    openEditor(Form27, Form27->ListBox1, ComboBox5);
}

void TForm17::Button6Click(TObject*) {
    openEditor(Form28, Form28->ListBox1, ComboBox6);
}

void TForm17::Button7Click(TObject*) {
    openEditor(Form29, Form29->ListBox1, ComboBox7);
}

void TForm17::Button8Click(TObject*) {
    openEditor(Form30, Form30->ListBox1, ComboBox8);
}

void TForm17::Button11Click(TObject*) {
    reloadAndSelect(ListBox1, ComboBox1, silownikiFile(), Silowniki);
}

void TForm17::Button4Click(TObject*) {
    Close();
}

void TForm17::FormClose(TObject*, TCloseAction&) {
    clearLists();
    enableTypeButtons(false);
    Form5->Button2->Click();
    ListBox1->SetItemIndex(-1);
}

void TForm17::FormKeyDown(TObject*, std::uint16_t& Key, TShiftState) {
    if (Key == VK_F1) {
        showHelp();
    }
}

}  // namespace duvo
