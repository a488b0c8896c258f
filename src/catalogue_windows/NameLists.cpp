#include "catalogue_windows/NameLists.h"

namespace duvo {

void showList(TComboBox* combo, const std::vector<std::string>& entries) {
    setItems(combo->Items(), entries);
    combo->SetItemIndex(0);
}

int indexOfExact(const TStrings& items, const std::string& text) {
    for (int i = 0; i < items.Count(); ++i) {
        if (items[i] == text) {
            return i;
        }
    }
    return -1;
}

void openEditor(TForm* editor, TListBox* editorList, const TComboBox* entries) {
    setItems(editorList->Items(), entries->Items().toVector());
    editor->ShowModal();
}

int addOnce(TStrings& items, const std::string& text) {
    int i = indexOfExact(items, text);
    return i < 0 ? items.Add(text) : i;
}

void addSelected(const TListBox* from, TListBox* to) {
    if (from->ItemIndex() >= 0) {
        addOnce(to->Items(), selectedItem(from));
    }
}

std::string selectedItem(const TListBox* list) {
    int i = list->ItemIndex();
    return i < 0 ? std::string() : list->Items()[i];
}

void selectLast(TListBox* list, const std::string& key) {
    int found = -1;
    for (int i = 0; i < list->Items().Count(); ++i) {
        if (list->Items()[i] == key) {
            found = i;
        }
    }
    list->SetItemIndex(found);
}

}  // namespace duvo
