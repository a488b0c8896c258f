// The column editors' handlers: adding and deleting entries, picking actuator
// names, and the save that rewrites the column in the file.
#include "catalogue_windows/ColumnEditor.h"

#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "catalogue/CatalogueOperations.h"
#include "catalogue_windows/CatalogueMessages.h"
#include "catalogue_windows/EntryBoxes.h"
#include "catalogue_windows/NameLists.h"
#include "ui/Application.h"

namespace duvo {

namespace {

std::filesystem::path fileOf(ZaworColumn) {
    return zaworyFile();
}

std::filesystem::path fileOf(SilownikColumn) {
    return silownikiFile();
}

template <class Column>
using RecordOf = std::conditional_t<std::is_same_v<Column, ZaworColumn>, ZaworRec, SilownikRec>;

}  // namespace

void ColumnEditor::Edit1Change(TObject*) {
    if (!keepToCell(Edit1, member_.characters)) {
        Button1->SetEnabled(true);
    }
}

void ColumnEditor::Edit1KeyPress(TObject*, char32_t& Key) {
    entryKeyPress(Edit1, Key, member_.characters, entryKeys(member_.number), Button1);
}

void ColumnEditor::Button1Click(TObject*) {
    if (ListBox1->Items().Count() >= member_.rows) {
        return;
    }
    if (member_.pickList) {
        addPicked();
    } else {
        addTyped();
    }
}

void ColumnEditor::addTyped() {
    std::string text = Edit1->Text();
    if (!text.empty()) {
        if (!entryAccepted(text, member_.number)) {
            return;
        }
        ListBox1->SetItemIndex(addOnce(ListBox1->Items(), text));
        Edit1->Clear();
    }
    Button4->SetEnabled(true);
    if (member_.afterAdd != AfterAdd::keepEntry) {
        ListBox1->SetItemIndex(-1);
    }
    if (member_.afterAdd == AfterAdd::disableAdd) {
        Button1->SetEnabled(false);
    }
}

void ColumnEditor::addPicked() {
    addSelected(ListBox2, ListBox1);
    Button1->SetEnabled(false);
    Button4->SetEnabled(true);
    ListBox1->SetItemIndex(-1);
}

void ColumnEditor::ListBox1Click(TObject*) {
    Button3->SetEnabled(true);
}

void ColumnEditor::Button3Click(TObject*) {
    if (ListBox1->ItemIndex() >= 0) {
        ListBox1->Items().Delete(ListBox1->ItemIndex());
    }
    Button4->SetEnabled(true);
    if (member_.deleteDisables) {
        Button3->SetEnabled(false);
    }
}

void ColumnEditor::Button4Click(TObject*) {
    TListBox* types = member_.keyList();
    if (types->ItemIndex() < 0) {
        return;
    }
    std::string key = selectedItem(types);
    // The file keeps as many entries as a record has rows.
    std::vector<std::string> entries = ListBox1->Items().toVector();
    if (entries.size() > static_cast<std::size_t>(member_.rows)) {
        entries.resize(static_cast<std::size_t>(member_.rows));
    }
    auto confirm = [&key](std::size_t records) { return confirmSeveral(key, records); };
    std::filesystem::path file = std::visit([](auto column) { return fileOf(column); }, member_.column);
    ChangeResult result = std::visit(
        [&](auto column) {
            auto& image = std::get<CatalogueImage<RecordOf<decltype(column)>>>(image_);
            return rewriteColumn(file, image, key, column, entries, confirm);
        },
        member_.column);
    if (result != ChangeResult::done) {
        tellChangeFailed(result, key, file);
        return;
    }
    showList(member_.target(), entries);
    Button4->SetEnabled(false);
}

void ColumnEditor::Button2Click(TObject*) {
    Close();
}

void ColumnEditor::FormClose(TObject*, TCloseAction&) {
    if (!member_.pickList) {
        ListBox1->Clear();
        Edit1->Clear();
    }
    for (TBitBtn* b : {Button1, Button3, Button4}) {
        b->SetEnabled(false);
    }
}

void ColumnEditor::ListBox2Click(TObject*) {
    if (ListBox1->Items().Count() < member_.rows) {
        Button1->SetEnabled(true);
    }
}

void ColumnEditor::BitBtn1Click(TObject*) {
    std::vector<std::string> offered = ListBox2->Items().toVector();
    if (offered.size() > static_cast<std::size_t>(member_.rows)) {
        offered.resize(static_cast<std::size_t>(member_.rows));
        ShowMessage("Lista mieści najwyżej " + std::to_string(member_.rows) +
                    " typów siłowników: dodano pierwsze " + std::to_string(member_.rows) + " z " +
                    std::to_string(ListBox2->Items().Count()) + ".");
    }
    setItems(ListBox1->Items(), offered);
}

void ColumnEditor::BitBtn2Click(TObject*) {
    ListBox1->Clear();
}

}  // namespace duvo
