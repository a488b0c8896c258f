#include "catalogue_windows/NameLists.h"

namespace duvo {

void showList(TComboBox* combo, const std::vector<std::string>& entries) {
    setItems(combo->Items(), entries);
    combo->SetItemIndex(0);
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
    list->SetItemIndex(lastIndexOfExact(list->Items(), key));
}

}  // namespace duvo
