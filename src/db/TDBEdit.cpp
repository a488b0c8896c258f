#include "db/TDBEdit.h"

namespace duvo {

TDBEdit::TDBEdit(TComponent* owner, TWinControl* parent, std::string name)
    : TEdit(owner, parent, std::move(name)) {
    link_.onActiveChanged = [this] { showField(); };
    link_.onRowMoved = [this] { showField(); };
    link_.onDataChanged = [this](const TField*) { showField(); };
}

void TDBEdit::SetDataField(std::string field) {
    dataField_ = std::move(field);
    showField();
}

void TDBEdit::showField() {
    TField* field = Field();
    SetText(field ? field->AsString() : std::string());
}

}  // namespace duvo
