#pragma once
// A drop-down list of one field of every row of a list table, in table order
// with duplicates. A person's choice (from the list or with the keyboard)
// makes the first row whose key field holds the chosen row's key the table's
// current row, and then runs OnClick. The box keeps the chosen key; it shows
// the list field of the first row holding that key, or nothing when no row
// holds it. Moving the table's row elsewhere leaves the shown text as it is.

#include <string>
#include <vector>

#include "db/ControlDataLink.h"
#include "db/FieldValue.h"
#include "ui/ComboBox.h"

namespace duvo {

class TDBLookupComboBox : public TComboBox {
public:
    TDBLookupComboBox(TComponent* owner, TWinControl* parent, std::string name);

    TDataSource* ListSource() const { return listLink_.DataSource(); }
    void SetListSource(TDataSource* source) { listLink_.setDataSource(source); }
    // Binds to "Form6.DataSource1" now, or when that window creates it.
    void SetListSourceName(const std::string& name) { listLink_.setDataSourceName(name); }
    const std::string& ListField() const { return listField_; }
    void SetListField(std::string field);
    const std::string& KeyField() const { return keyField_; }
    void SetKeyField(std::string field);

    // The chosen key; NULL before a choice. Setting it from code shows its row's
    // text and neither moves the table nor runs a reaction.
    const FieldValue& KeyValue() const { return keyValue_; }
    void SetKeyValue(FieldValue key);

    // Which list field shows; the box has one, so the number is only kept.
    int ListFieldIndex() const { return listFieldIndex_; }
    void SetListFieldIndex(int index) { listFieldIndex_ = index; }
    // Width of the opened list in pixels; 0: the box's width.
    int DropDownWidth() const { return dropDownWidth_; }
    void SetDropDownWidth(int width);

    // A person reaches the box at its drop-down button, which a cover over
    // the text part leaves free.
    TPoint reachPoint() const override;

protected:
    void picked(int index) override;

private:
    void fillList();
    void showKey();

    ControlDataLink listLink_;
    std::string listField_;
    std::string keyField_;
    std::vector<FieldValue> keys_;
    FieldValue keyValue_;
    int listFieldIndex_ = 0;
    int dropDownWidth_ = 0;
};

}  // namespace duvo
