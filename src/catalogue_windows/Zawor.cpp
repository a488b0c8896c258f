// The valve catalogue window's handlers: loading the names, showing the lists
// of the selected type, deleting it, opening the add window, closing.
#include "catalogue_windows/Zawor.h"
#include "catalogue/CatalogueViews.h"
#include "catalogue_windows/CatalogueMessages.h"
#include "catalogue_windows/Dodanie_zaworu.h"
#include "catalogue_windows/NameLists.h"
#include "catalogue_windows/Nazwa_zaworu.h"
#include "catalogue_windows/Przylaczeed.h"
#include "catalogue_windows/Rodzaj.h"
#include "catalogue_windows/Srednicaed.h"
#include "catalogue_windows/TypeDeletes.h"
#include "catalogue_windows/Typsilownikaed.h"
#include "catalogue_windows/Wspkvsed.h"
#include "proposal/Propozycja_zaworu.h"
#include "ui/Help.h"

namespace duvo {

void TForm15::enableTypeButtons(bool enabled) {
    for (TBitBtn* b : {Button10, Button4, Button1, Button5, Button6, Button8, Button2}) {
        b->SetEnabled(enabled);
    }
}

void TForm15::clearLists() {
    for (TComboBox* c : {ComboBox5, ComboBox6, ComboBox7, ComboBox8, ComboBox1, ComboBox2}) {
        c->Clear();
    }
}

void TForm15::FormCreate(TObject*) {
    Button9->Click();
}

void TForm15::Button9Click(TObject*) {
    clearLists();
    loadNames(ListBox1->Items(), zaworyFile(), Zawory, Names::allRecords);
}

void TForm15::ListBox1Click(TObject*) {
    enableTypeButtons(true);
    std::string key = selectedItem(ListBox1);
    clearLists();
    // A file that cannot be read: the lists come from the image as last read.
    readCatalogue(zaworyFile(), Zawory);
    ZaworView view = zaworView(Zawory, key);
    showList(ComboBox5, view.srednica);
    showList(ComboBox6, view.kvs);
    showList(ComboBox7, view.przylacze);
    showList(ComboBox1, view.nazwa);
    showList(ComboBox2, view.rodzaj);
    showList(ComboBox8, view.silownik);
}

void TForm15::Button2Click(TObject*) {
    if (ListBox1->ItemIndex() < 0) {
        ComboBox1->Clear();
        ComboBox2->Clear();
        return;
    }
    if (!deleteType(selectedItem(ListBox1), Zawory)) {
        return;
    }
    clearLists();
    ListBox1->Items().Delete(ListBox1->ItemIndex());
}

void TForm15::Button7Click(TObject*) {
    Form16->ListBox1->Clear();
    for (TComboBox* c : {Form16->ComboBox5, Form16->ComboBox6, Form16->ComboBox7, Form16->ComboBox8}) {
        c->Clear();
    }
    Form16->entryChanged();
    loadNames(Form16->ListBox1->Items(), zaworyFile(), Zawory, Names::allRecords);
    Form16->ShowModal();
}

void TForm15::Button10Click(TObject*) {
    openEditor(Form38, Form38->ListBox1, ComboBox1);
}

void TForm15::Button4Click(TObject*) {
    openEditor(Form31, Form31->ListBox1, ComboBox2);
}

void TForm15::Button1Click(TObject*) {
    openEditor(Form23, Form23->ListBox1, ComboBox5);
}

void TForm15::Button5Click(TObject*) {
    openEditor(Form24, Form24->ListBox1, ComboBox6);
}

void TForm15::Button6Click(TObject*) {
    openEditor(Form25, Form25->ListBox1, ComboBox7);
}

void TForm15::Button8Click(TObject*) {
    loadNames(Form26->ListBox2->Items(), silownikiFile(), Silowniki, Names::allRecords);
    openEditor(Form26, Form26->ListBox1, ComboBox8);
}

void TForm15::Button11Click(TObject*) {
    reloadAndSelect(ListBox1, ComboBox1, zaworyFile(), Zawory);
}

void TForm15::Button3Click(TObject*) {
    Close();
}

void TForm15::FormClose(TObject*, TCloseAction&) {
    ListBox1->Clear();
    enableTypeButtons(false);
    Form5->Button2->Click();
}

void TForm15::FormKeyDown(TObject*, std::uint16_t& Key, TShiftState) {
    if (Key == VK_F1) {
        showHelp();
    }
}

}  // namespace duvo
