#pragma once
// The columns of a data grid: which field each shows, its title and width.

#include <memory>
#include <string>
#include <vector>

#include "ui/Colors.h"

namespace duvo {

class TDBGrid;
class TField;

class TColumn {
public:
    TColumn(TDBGrid& grid, std::string fieldName);

    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(std::string name);
    // The field in the grid's open table, or nullptr.
    TField* Field() const;
    // The field name while no caption is set.
    std::string TitleCaption() const { return titleCaption_.empty() ? fieldName_ : titleCaption_; }
    void SetTitleCaption(std::string caption);
    TColor TitleColor() const { return titleColor_; }
    void SetTitleColor(TColor color);
    int Width() const { return width_; }
    void SetWidth(int width);

private:
    TDBGrid& grid_;
    std::string fieldName_;
    std::string titleCaption_;
    TColor titleColor_ = clBtnFace;
    int width_ = 64;
};

// Columns set from code, in their order; while there is none, the grid shows
// every field of the table in field order.
class TDBGridColumns {
public:
    explicit TDBGridColumns(TDBGrid& grid) : grid_(grid) {}

    // A new last column; the first one replaces the columns of every field.
    TColumn* Add();
    int Count() const { return static_cast<int>(items_.size()); }
    // Fails (EListError) outside 0 .. Count() - 1.
    TColumn* Items(int index) const;
    TColumn* operator[](int index) const { return Items(index); }
    // True while the columns are those of every field.
    bool Default() const { return default_; }

private:
    friend class TDBGrid;
    // The columns of every field of the open table, unless set from code.
    void makeDefault(const std::vector<std::string>& fieldNames);

    TDBGrid& grid_;
    std::vector<std::unique_ptr<TColumn>> items_;
    bool default_ = true;
};

}  // namespace duvo
