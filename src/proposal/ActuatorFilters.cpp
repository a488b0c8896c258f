#include "proposal/ActuatorFilters.h"

#include "proposal/ListFilling.h"

namespace duvo {

FilterOrder kolejnoscFiltrow;

void showFilterResult(TForm5& f) {
    CascadeView view = actuatorCascade(f.Silowniki, f.ListBox1->Items().toVector(), kolejnoscFiltrow);
    TListBox* lists[] = {f.ListBox1, f.ListBox2, f.ListBox3, f.ListBox4};
    for (std::size_t k = 0; k < view.lists.size(); ++k) {
        if (k > 0) {
            setItems(lists[k]->Items(), view.lists[k]);
        }
        if (k != view.shown) {
            lists[k]->SetItemIndex(-1);
        }
        lists[k]->SetVisible(k == view.shown);
    }
    TComboBox* filters[] = {f.ComboBox1, f.ComboBox2, f.ComboBox3};
    for (std::size_t i = 0; i < kFilterColumns.size(); ++i) {
        bool noFilterChosen = filters[i]->ItemIndex() == 0;
        setFilterItems(*filters[i], view.options[i]);
        filters[i]->SetItemIndex(noFilterChosen ? 0 : -1);
        for (const ActuatorFilter& set : kolejnoscFiltrow) {
            if (set.column == kFilterColumns[i]) {
                selectText(*filters[i], set.value);
            }
        }
    }
}

void offerActuatorFilters(TForm5& f) {
    kolejnoscFiltrow.clear();
    showFilterResult(f);
    for (TComboBox* filter : {f.ComboBox1, f.ComboBox2, f.ComboBox3}) {
        filter->SetItemIndex(-1);
    }
}

}  // namespace duvo
