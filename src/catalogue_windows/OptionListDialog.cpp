// The option list dialogs' handlers: adding and deleting entries, picking
// actuator names, and the hand-over to the add window.
#include "catalogue_windows/OptionListDialog.h"
#include "catalogue_windows/EntryBoxes.h"
#include "catalogue_windows/NameLists.h"

namespace duvo {

void OptionListDialog::Edit1Change(TObject*) {
    if (keepToCell(Edit1, member_.characters)) {
        return;
    }
    Button1->SetEnabled(true);
    if (member_.changeClearsSelection) {
        ListBox1->SetItemIndex(-1);
    }
}

void OptionListDialog::Edit1KeyPress(TObject*, char32_t& Key) {
    entryKeyPress(Edit1, Key, member_.characters, entryKeys(member_.number), Button1);
}

void OptionListDialog::Button1Click(TObject*) {
    if (ListBox1->Items().Count() >= member_.entries) {
        return;
    }
    if (member_.pickList) {
        addPicked();
    } else {
        addTyped();
    }
}

void OptionListDialog::addTyped() {
    std::string text = Edit1->Text();
    if (!text.empty()) {
        if (!entryAccepted(text, member_.number)) {
            return;
        }
        ListBox1->SetTopIndex(addOnce(ListBox1->Items(), text));
    }
    Edit1->Clear();
    Button1->SetEnabled(false);
    ListBox1->SetItemIndex(-1);
}

void OptionListDialog::addPicked() {
    addSelected(ListBox2, ListBox1);
    Button1->SetEnabled(false);
    ListBox1->SetItemIndex(-1);
}

void OptionListDialog::ListBox1Click(TObject*) {
    if (Button3) {
        Button3->SetEnabled(true);
    }
}

void OptionListDialog::Button3Click(TObject*) {
    if (ListBox1->ItemIndex() >= 0) {
        ListBox1->Items().Delete(ListBox1->ItemIndex());
    }
    Button3->SetEnabled(false);
}

void OptionListDialog::Button2Click(TObject*) {
    Close();
}

void OptionListDialog::FormClose(TObject*, TCloseAction&) {
    if (Edit1) {
        Edit1->Clear();
    }
    Button1->SetEnabled(false);
    TComboBox* target = member_.target();
    for (const std::string& entry : ListBox1->Items().toVector()) {
        target->Items().Add(entry);
    }
    target->SetItemIndex(0);
    member_.entryChanged();
    if (Button3) {
        Button3->SetEnabled(false);
    }
    ListBox1->Clear();
}

void OptionListDialog::ListBox2Click(TObject*) {
    if (ListBox1->Items().Count() < member_.entries) {
        Button1->SetEnabled(true);
    }
}

void OptionListDialog::BitBtn3Click(TObject*) {
    std::vector<std::string> offered = ListBox2->Items().toVector();
    if (offered.size() > static_cast<std::size_t>(member_.entries)) {
        offered.resize(static_cast<std::size_t>(member_.entries));
    }
    setItems(ListBox1->Items(), offered);
}

void OptionListDialog::BitBtn4Click(TObject*) {
    ListBox1->Clear();
}

}  // namespace duvo
