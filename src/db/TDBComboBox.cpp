#include "db/TDBComboBox.h"

namespace duvo {

TDBComboBox::TDBComboBox(TComponent* owner, TWinControl* parent, std::string name)
    : TComboBox(owner, parent, std::move(name)) {
    link_.onActiveChanged = [this] { showField(); };
    link_.onRowMoved = [this] { showField(); };
    link_.onDataChanged = [this](const TField*) { showField(); };
}

void TDBComboBox::SetDataField(std::string field) {
    dataField_ = std::move(field);
    showField();
}

void TDBComboBox::showField() {
    TField* field = Field();
    SetText(field ? field->AsString() : std::string());
}

}  // namespace duvo
