#pragma once
// How the catalogue windows fill their lists and drop-down lists from a
// catalogue, and find an entry in them again.

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/CatalogueFiles.h"
#include "catalogue/CatalogueLists.h"
#include "proposal/ListFilling.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/Strings.h"

namespace duvo {

// Which names a list shows: those of the records up to the first free one,
// or those of all 300 records that bear one.
enum class Names { inUse, allRecords };

// The text goes into the items once: the index of the item equal to it
// (letter case counting), added when there was none.
int addOnce(TStrings& items, const std::string& text);

// The name selected in one list goes into the other once; nothing without a selection.
void addSelected(const TListBox* from, TListBox* to);

// Selects the last item whose text equals the key exactly; none when no item does.
void selectLast(TListBox* list, const std::string& key);

// Empties the items and reads the file into the image; when it could be read,
// the items take the names. A file that cannot be read leaves them empty.
template <CatalogueRecord Rec>
void loadNames(TStrings& items, const std::filesystem::path& file, CatalogueImage<Rec>& image, Names which) {
    items.Clear();
    if (readCatalogue(file, image) == ReadStatus::ok) {
        setItems(items, which == Names::inUse ? namesInUse(image) : namesOfAllRecords(image));
    }
}

// The reload after a rename: the list takes the names of the records in use
// again and selects the last item of the name that the name box shows first.
template <CatalogueRecord Rec>
void reloadAndSelect(TListBox* list, const TComboBox* nameBox, const std::filesystem::path& file,
                     CatalogueImage<Rec>& image) {
    std::string key = nameBox->Items().Count() > 0 ? nameBox->Items()[0] : std::string();
    loadNames(list->Items(), file, image, Names::inUse);
    selectLast(list, key);
}

// The drop-down list shows the entries with the first of them selected.
void showList(TComboBox* combo, const std::vector<std::string>& entries);

// An "Edytuj" button: the editor's list takes the items of the drop-down
// list in their order, and the editor shows modally.
void openEditor(TForm* editor, TListBox* editorList, const TComboBox* entries);

// The text of the selected item, or the empty text with none selected.
std::string selectedItem(const TListBox* list);

}  // namespace duvo
