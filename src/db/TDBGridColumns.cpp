#include "db/TDBGridColumns.h"

#include "db/TDBGrid.h"
#include "ui/Errors.h"

namespace duvo {

TColumn::TColumn(TDBGrid& grid, std::string fieldName) : grid_(grid), fieldName_(std::move(fieldName)) {}

void TColumn::SetFieldName(std::string name) {
    fieldName_ = std::move(name);
    grid_.columnsChanged();
}

TField* TColumn::Field() const {
    TTable* table = grid_.table();
    return table ? table->FindField(fieldName_) : nullptr;
}

void TColumn::SetTitleCaption(std::string caption) {
    titleCaption_ = std::move(caption);
    grid_.columnsChanged();
}

void TColumn::SetTitleColor(TColor color) {
    titleColor_ = color;
    grid_.columnsChanged();
}

void TColumn::SetWidth(int width) {
    width_ = width;
    grid_.columnsChanged();
}

TColumn* TDBGridColumns::Add() {
    if (default_) {
        items_.clear();
        default_ = false;
    }
    items_.push_back(std::make_unique<TColumn>(grid_, std::string()));
    grid_.columnsChanged();
    return items_.back().get();
}

TColumn* TDBGridColumns::Items(int index) const {
    if (index < 0 || index >= Count()) {
        throw EListError(index);
    }
    return items_[static_cast<size_t>(index)].get();
}

void TDBGridColumns::makeDefault(const std::vector<std::string>& fieldNames) {
    if (!default_) {
        return;
    }
    items_.clear();
    for (const std::string& name : fieldNames) {
        items_.push_back(std::make_unique<TColumn>(grid_, name));
    }
}

}  // namespace duvo
