#include "converters/Przeplyw.h"

#include "ui/KeyFilters.h"
#include "units/FlowUnits.h"

namespace duvo {

bool TForm34::heatLoad() const {
    return JEDN1->ItemIndex() == kHeatLoad;
}

void TForm34::Edit3KeyPress(TObject*, char32_t& Key) {
    Key = filterKey(KeyKind::Decimal, Key);
}

void TForm34::Edit1Change(TObject*) {
    if (!heatLoad()) {
        Button1->Click();
    } else if (Edit1->Text().empty()) {
        Edit2->SetText("");
    } else if (!Edit3->Text().empty()) {
        Button1->Click();
    }
}

void TForm34::JEDN1Change(TObject*) {
    const bool load = heatLoad();
    placeRows(load);
    Edit2->SetText("");
    Edit3->SetText("");
    if (!load) {
        Button1->Click();
    }
}

void TForm34::JEDN2Change(TObject*) {
    if (!heatLoad() || !Edit3->Text().empty()) {
        Button1->Click();
    }
}

void TForm34::Edit3Change(TObject*) {
    if (Edit3->Text().empty()) {
        Edit2->SetText("");
    } else {
        Button1->Click();
    }
}

void TForm34::Button1Click(TObject*) {
    convert(Edit3->Text());
}

}  // namespace duvo
