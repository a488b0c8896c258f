// The rename editors' handlers: the new name, the save that renames the type
// in the file, and the closing that lists it under its name.
#include "catalogue_windows/RenameEditor.h"

#include <filesystem>
#include <string>

#include "catalogue/CatalogueOperations.h"
#include "catalogue_windows/CatalogueMessages.h"
#include "catalogue_windows/EntryBoxes.h"
#include "catalogue_windows/NameLists.h"

namespace duvo {

void RenameEditor::Edit1Change(TObject*) {
    if (!keepToCell(Edit1, member_.characters)) {
        Button1->SetEnabled(true);
    }
}

void RenameEditor::Edit1KeyPress(TObject*, char32_t& Key) {
    entryKeyPress(Edit1, Key, member_.characters, KeyKind::CodePageText, Button1);
}

void RenameEditor::Button1Click(TObject*) {
    ListBox1->Clear();
    if (!Edit1->Text().empty()) {
        ListBox1->Items().Add(Edit1->Text());
        Edit1->Clear();
    }
    Button1->SetEnabled(false);
    // No empty name is ever written: a record without one would count as free.
    Button4->SetEnabled(ListBox1->Items().Count() > 0);
    ListBox1->SetItemIndex(-1);
}

void RenameEditor::Button4Click(TObject*) {
    TListBox* types = member_.keyList();
    if (types->ItemIndex() < 0 || ListBox1->Items().Count() == 0) {
        return;
    }
    std::string key = selectedItem(types);
    std::string newName = ListBox1->Items()[0];
    auto confirm = [&key](std::size_t records) { return confirmSeveral(key, records); };
    std::filesystem::path file = which_ == RenamedType::zawor ? zaworyFile() : silownikiFile();
    ChangeResult result = std::visit(
        [&](auto& image) { return renameRecord(file, image, key, newName, NameRule::newName, confirm); },
        image_);
    if (result != ChangeResult::done) {
        tellChangeFailed(result, result == ChangeResult::nameTaken ? newName : key, file);
        return;
    }
    showList(member_.nameBox(), {newName});
    Button4->SetEnabled(false);
}

void RenameEditor::Button2Click(TObject*) {
    Close();
}

void RenameEditor::FormClose(TObject*, TCloseAction&) {
    ListBox1->Clear();
    Edit1->Clear();
    Button1->SetEnabled(false);
    Button4->SetEnabled(false);
    member_.reload()->Click();
}

}  // namespace duvo
