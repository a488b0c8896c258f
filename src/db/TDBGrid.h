#pragma once
// A grid of the rows of a data source's table, one column per field shown.
//
// The grid shows the stored rows in table order and, while the table inserts,
// the new row at its place. A person moves with the mouse and the keys, edits
// a cell in the cell editor (a text field's editor takes no more characters
// than the field holds), and the typed text goes into the field when the cell
// is left, on Enter, or before the table posts or moves. A text a field cannot
// take (not a number in a number field) fails with its message and stays in
// the editor; a refused post keeps the row in edit. Either way the grid stays
// usable and nothing typed is lost.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "db/ControlDataLink.h"
#include "db/TDBGridColumns.h"
#include "ui/Control.h"
#include "ui/TextEditing.h"

namespace duvo {

enum TDBGridOption {
    dgEditing,
    dgTitles,
    dgIndicator,
    dgColumnResize,
    dgColLines,
    dgRowLines,
    dgTabs,
    dgConfirmDelete,
    dgCancelOnExit,
    dgMultiSelect,
};

class TDBGridOptions {
public:
    constexpr TDBGridOptions() = default;
    constexpr TDBGridOptions(std::initializer_list<TDBGridOption> options) {
        for (TDBGridOption option : options) {
            bits_ |= 1u << option;
        }
    }
    constexpr bool contains(TDBGridOption option) const { return (bits_ & (1u << option)) != 0; }
    bool operator==(const TDBGridOptions&) const = default;

private:
    unsigned bits_ = 0;
};

// The rows a person selected in a multi-select grid, in table order.
class TBookmarkList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // Fails (EListError) outside 0 .. Count() - 1.
    const TBookmark& Items(int index) const;
    const TBookmark& operator[](int index) const { return Items(index); }
    bool contains(const TBookmark& bookmark) const;

private:
    friend class TDBGrid;
    void add(const TBookmark& bookmark);
    void toggle(const TBookmark& bookmark);
    // Forgets the rows that are gone; true when one was.
    bool dropInvalid(const TTable& table);

    std::vector<TBookmark> items_;
};

using TDBGridClickEvent = std::function<void(TColumn* Column)>;

class TDBGrid : public TWinControl {
public:
    TDBGrid(TComponent* owner, TWinControl* parent, std::string name);

    TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource* source) { link_.setDataSource(source); }
    // Binds to "Form8.DataSource1" now, or when that window creates it.
    void SetDataSourceName(const std::string& name) { link_.setDataSourceName(name); }

    TDBGridOptions Options() const { return options_; }
    void SetOptions(TDBGridOptions options);
    TDBGridColumns& Columns() { return columns_; }
    const TDBGridColumns& Columns() const { return columns_; }
    const TFont& TitleFont() const { return titleFont_; }
    void SetTitleFont(const TFont& font);
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor color);

    // The current column; from code it moves like a person's move.
    int SelectedIndex() const { return col_; }
    void SetSelectedIndex(int index);
    // The field of the current column, or nullptr.
    TField* SelectedField() const;
    const TBookmarkList& SelectedRows() const { return selected_; }

    // What the grid shows, rows from 0: the stored rows and a new row at its place.
    int RowCount() const;
    // The current row, -1 when there is none.
    int Row() const;
    // A cell's text; the edited cell shows the editor's text.
    std::string CellText(int column, int row) const;
    bool RowSelected(int row) const;
    bool EditorMode() const { return editorMode_; }
    const EditBuffer& Editor() const { return editor_; }

    // A click on a data cell, after the row and selection changed.
    TDBGridClickEvent OnCellClick;

    // User action: a click on a data cell. In a multi-select grid a plain
    // click selects the row alone and Ctrl+click adds it or takes it out.
    void clickCell(int column, int row, TShiftState shift = {});

protected:
    void keyDownDefault(std::uint16_t& key, TShiftState shift) override;
    void keyPressDefault(char32_t key) override;
    void doExit() override;

private:
    friend class TColumn;
    friend class TDBGridColumns;

    TTable* table() const { return link_.Active() ? link_.DataSet() : nullptr; }
    bool canEdit() const { return options_.contains(dgEditing) && table() != nullptr; }
    int visibleRows() const;
    // The stored row shown at a grid row, -1 for the new row.
    int storedRow(int row) const;
    void columnsChanged();
    void makeDefaultColumns();

    void goToRow(int row);
    void setColumn(int column);
    void rowDown();
    void rowUp();
    void moveRows(std::uint16_t key, TShiftState shift);
    void tab(bool forward, std::uint16_t& key, TShiftState shift);
    void deleteRow();
    void selectClicked(TShiftState shift);

    void showEditor();
    void hideEditor();
    void writeEditor();
    bool editorKey(std::uint16_t key, TShiftState shift);
    void typeIntoEditor(char32_t key);
    void escape();

    ControlDataLink link_;
    TDBGridOptions options_{dgEditing,  dgTitles, dgIndicator,     dgColumnResize, dgColLines,
                            dgRowLines, dgTabs,   dgConfirmDelete, dgCancelOnExit};
    TDBGridColumns columns_{*this};
    TFont titleFont_;
    TColor fixedColor_ = clBtnFace;
    int col_ = 0;
    TBookmarkList selected_;
    bool editorMode_ = false;
    bool editorModified_ = false;
    EditBuffer editor_;
};

}  // namespace duvo
