#include "proposal/ListFilling.h"

namespace duvo {

void setItems(TStrings& items, const std::vector<std::string>& texts) {
    items.Clear();
    for (const std::string& text : texts) {
        items.Add(text);
    }
}

void setFilterItems(TComboBox& filter, const std::vector<std::string>& values) {
    filter.Clear();
    filter.Items().Add("");
    for (const std::string& value : values) {
        filter.Items().Add(value);
    }
}

void selectText(TComboBox& combo, const std::string& text) {
    combo.SetItemIndex(indexOfExact(combo.Items(), text));
}

CoversShown::CoversShown(std::initializer_list<TControl*> covers) : covers_(covers) {
    for (TControl* cover : covers_) {
        cover->SetVisible(true);
    }
}

CoversShown::~CoversShown() {
    for (TControl* cover : covers_) {
        cover->SetVisible(false);
    }
}

}  // namespace duvo
