// The add-valve window's handlers: the name and kind boxes, the four lists,
// the save and the closing.
#include "catalogue_windows/Dodanie_zaworu.h"
#include "catalogue/CatalogueEntries.h"
#include "catalogue_windows/CatalogueMessages.h"
#include "catalogue_windows/EntryBoxes.h"
#include "catalogue_windows/NameLists.h"
#include "catalogue_windows/NewTypes.h"
#include "catalogue_windows/Rodzaj_przylacza.h"
#include "catalogue_windows/Srednica_zaworu.h"
#include "catalogue_windows/Typsilownika.h"
#include "catalogue_windows/Wspkvs.h"
#include "catalogue_windows/Zawor.h"
#include "ui/Help.h"

namespace duvo {

namespace {

const std::size_t kNameLimit = cellCapacity(ZaworColumn::nazwa);
const std::size_t kKindLimit = cellCapacity(ZaworColumn::rodzaj);

}  // namespace

ZaworEntry TForm16::entry() const {
    return {Edit1->Text(),
            Edit2->Text(),
            ComboBox5->Items().toVector(),
            ComboBox6->Items().toVector(),
            ComboBox7->Items().toVector(),
            ComboBox8->Items().toVector()};
}

void TForm16::entryChanged() {
    Button9->SetEnabled(entryComplete(entry()));
}

void TForm16::Edit1Change(TObject*) {
    if (!keepToCell(Edit1, kNameLimit)) {
        entryChanged();
    }
}

void TForm16::Edit1KeyPress(TObject*, char32_t& Key) {
    entryKeyPress(Edit1, Key, kNameLimit, KeyKind::CodePageText);
}

void TForm16::Edit2Change(TObject*) {
    if (!keepToCell(Edit2, kKindLimit)) {
        entryChanged();
    }
}

void TForm16::Edit2KeyPress(TObject*, char32_t& Key) {
    entryKeyPress(Edit2, Key, kKindLimit, KeyKind::CodePageText);
}

void TForm16::Button1Click(TObject*) {
    ComboBox5->Clear();
    entryChanged();
    Form14->ShowModal();
}

void TForm16::Button2Click(TObject*) {
    ComboBox6->Clear();
    entryChanged();
    Form11->ShowModal();
}

void TForm16::Button3Click(TObject*) {
    Form12->Edit1->SetTabOrder(0);
    ComboBox7->Clear();
    entryChanged();
    Form12->ShowModal();
}

void TForm16::Button4Click(TObject*) {
    ComboBox8->Clear();
    entryChanged();
    loadNames(Form10->ListBox2->Items(), silownikiFile(), Silowniki, Names::allRecords);
    Form10->ShowModal();
}

void TForm16::Button9Click(TObject*) {
    ZaworEntry valve = entry();
    if (!storeNewType(valve, Zawory)) {
        return;
    }
    ListBox1->Items().Add(valve.nazwa);
    for (TComboBox* c : {ComboBox5, ComboBox6, ComboBox7, ComboBox8}) {
        c->Clear();
    }
    Edit1->Clear();
    Edit2->Clear();
    entryChanged();
}

void TForm16::Button11Click(TObject*) {
    Form15->enableTypeButtons(false);
    Form15->Button9->Click();
    Close();
}

void TForm16::FormKeyDown(TObject*, std::uint16_t& Key, TShiftState) {
    if (Key == VK_F1) {
        showHelp();
    }
}

}  // namespace duvo
