#pragma once
// How the proposal window fills its lists from what the catalogue functions
// give, and the covers it lays over the lists while it does.

#include <initializer_list>
#include <string>
#include <vector>

#include "ui/ComboBox.h"
#include "ui/Strings.h"

namespace duvo {

// The items become the texts, in the list's own order (sorted or as given).
void setItems(TStrings& items, const std::vector<std::string>& texts);

// A filter offers "" (no filter) and the values; nothing is selected.
void setFilterItems(TComboBox& filter, const std::vector<std::string>& values);

// Selects the item of exactly that text, or none.
void selectText(TComboBox& combo, const std::string& text);

// Shows the covers for as long as it lives.
class CoversShown {
public:
    explicit CoversShown(std::initializer_list<TControl*> covers);
    ~CoversShown();
    CoversShown(const CoversShown&) = delete;
    CoversShown& operator=(const CoversShown&) = delete;

private:
    std::vector<TControl*> covers_;
};

}  // namespace duvo
