#include "db/TDBLookupComboBox.h"

#include <algorithm>

namespace duvo {

namespace {

// Half the width of the drop-down button at the right end of the box.
constexpr int kButtonHalfWidth = 8;

}  // namespace

TDBLookupComboBox::TDBLookupComboBox(TComponent* owner, TWinControl* parent, std::string name)
    : TComboBox(owner, parent, std::move(name)) {
    SetStyle(TComboBoxStyle::csDropDownList);
    listLink_.onActiveChanged = [this] { fillList(); };
    // Only stored rows are listed, so an unposted edit changes nothing here.
    listLink_.onDataChanged = [this](const TField* field) {
        if (!field) {
            fillList();
        }
    };
}

void TDBLookupComboBox::SetListField(std::string field) {
    listField_ = std::move(field);
    fillList();
}

void TDBLookupComboBox::SetKeyField(std::string field) {
    keyField_ = std::move(field);
    fillList();
}

void TDBLookupComboBox::SetKeyValue(FieldValue key) {
    keyValue_ = std::move(key);
    showKey();
}

void TDBLookupComboBox::SetDropDownWidth(int width) {
    dropDownWidth_ = width;
    notify(Change::Property);
}

TPoint TDBLookupComboBox::reachPoint() const {
    return {std::max(0, Width() - kButtonHalfWidth), Height() / 2};
}

void TDBLookupComboBox::fillList() {
    TField* list = listLink_.fieldNamed(listField_);
    TField* key = listLink_.fieldNamed(keyField_);
    std::vector<std::string> texts;
    std::vector<FieldValue> keys;
    if (list && key) {
        TTable* table = listLink_.DataSet();
        for (int row = 0; row < table->RecordCount(); ++row) {
            texts.push_back(fieldValueText(table->ValueAt(row, list->Index())));
            keys.push_back(table->ValueAt(row, key->Index()));
        }
    }
    keys_ = std::move(keys);
    if (texts != Items().toVector()) {
        TStrings items;
        for (std::string& text : texts) {
            items.Add(std::move(text));
        }
        Items().Assign(items);
    }
    showKey();
}

void TDBLookupComboBox::showKey() {
    auto row = isNull(keyValue_) ? keys_.end() : std::find(keys_.begin(), keys_.end(), keyValue_);
    SetItemIndex(row == keys_.end() ? -1 : static_cast<int>(row - keys_.begin()));
}

void TDBLookupComboBox::picked(int index) {
    if (index < 0 || index >= static_cast<int>(keys_.size())) {
        return;
    }
    FieldValue key = keys_[static_cast<size_t>(index)];
    listLink_.DataSet()->Locate(keyField_, key);
    keyValue_ = std::move(key);
    showKey();
    Click();
}

}  // namespace duvo
