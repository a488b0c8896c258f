#include "catalogue_windows/EntryBoxes.h"

#include "catalogue/CatalogueEntries.h"
#include "catalogue_windows/CatalogueMessages.h"
#include "ui/Keys.h"

namespace duvo {

void entryKeyPress(const TEdit* box, char32_t& key, std::size_t limit, KeyKind kind, TButton* add) {
    if (add && key == kCharEnter) {
        key = 0;
        add->Click();
        return;
    }
    if (key == kCharBackspace) {
        return;
    }
    if (cellBytes(box->Text()) >= limit) {
        key = 0;
        return;
    }
    key = filterKey(kind, key);
}

KeyKind entryKeys(bool number) {
    return number ? KeyKind::Decimal : KeyKind::CodePageText;
}

bool entryAccepted(const std::string& text, bool number) {
    if (number && !isCatalogueNumber(text)) {
        tellNotANumber(text);
        return false;
    }
    return true;
}

bool keepToCell(TEdit* box, std::size_t limit) {
    std::string kept = cellEntry(box->Text(), limit);
    if (kept == box->Text()) {
        return false;
    }
    box->SetText(kept);
    return true;
}

}  // namespace duvo
