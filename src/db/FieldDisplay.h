#pragma once
// A text control that shows one field of its table's current row. It takes the
// field's text again at every row move and every data change, which runs
// OnChange when the shown text changes. A text written from code, or typed,
// shows until then; nothing goes back into the table.

#include <string>
#include <utility>

#include "db/ControlDataLink.h"
#include "db/TField.h"
#include "ui/Control.h"

namespace duvo {

template <class Base>
class FieldDisplay : public Base {
public:
    FieldDisplay(TComponent* owner, TWinControl* parent, std::string name)
        : Base(owner, parent, std::move(name)) {
        link_.onActiveChanged = [this] { showField(); };
        link_.onRowMoved = [this] { showField(); };
        link_.onDataChanged = [this](const TField*) { showField(); };
    }

    TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource* source) { link_.setDataSource(source); }
    // Binds to "Form8.DataSource1" now, or when that window creates it.
    void SetDataSourceName(const std::string& name) { link_.setDataSourceName(name); }
    const std::string& DataField() const { return dataField_; }
    void SetDataField(std::string field) {
        dataField_ = std::move(field);
        showField();
    }
    // The bound field in the open table, or nullptr.
    TField* Field() const { return link_.fieldNamed(dataField_); }

private:
    void showField() {
        TField* field = Field();
        this->SetText(field ? field->AsString() : std::string());
    }

    ControlDataLink link_;
    std::string dataField_;
};

}  // namespace duvo
