#include "db/TDBGrid.h"

#include <algorithm>

#include "db/RecordDeletion.h"
#include "ui/Errors.h"

namespace duvo {

namespace {

// Pixels of one grid line, titles included.
constexpr int kRowHeight = 18;

bool isEditing(const TTable& table) {
    return table.State() == dsEdit || table.State() == dsInsert;
}

}  // namespace

const TBookmark& TBookmarkList::Items(int index) const {
    if (index < 0 || index >= Count()) {
        throw EListError(index);
    }
    return items_[static_cast<size_t>(index)];
}

bool TBookmarkList::contains(const TBookmark& bookmark) const {
    return std::find(items_.begin(), items_.end(), bookmark) != items_.end();
}

void TBookmarkList::add(const TBookmark& bookmark) {
    if (bookmark.isNull() || contains(bookmark)) {
        return;
    }
    auto place = std::upper_bound(
        items_.begin(), items_.end(), bookmark,
        [](const TBookmark& a, const TBookmark& b) { return TTable::CompareBookmarks(a, b) < 0; });
    items_.insert(place, bookmark);
}

void TBookmarkList::toggle(const TBookmark& bookmark) {
    auto found = std::find(items_.begin(), items_.end(), bookmark);
    if (found != items_.end()) {
        items_.erase(found);
    } else {
        add(bookmark);
    }
}

bool TBookmarkList::dropInvalid(const TTable& table) {
    auto gone = std::remove_if(items_.begin(), items_.end(),
                               [&](const TBookmark& bookmark) { return !table.BookmarkValid(bookmark); });
    bool dropped = gone != items_.end();
    items_.erase(gone, items_.end());
    return dropped;
}

TDBGrid::TDBGrid(TComponent* owner, TWinControl* parent, std::string name)
    : TWinControl(owner, parent, std::move(name)) {
    makeFocusable();
    SetColor(clWindow);
    SetBounds(0, 0, 320, 120);
    link_.onActiveChanged = [this] {
        hideEditor();
        selected_.items_.clear();
        makeDefaultColumns();
        notify(Change::Items);
    };
    link_.onRowMoved = [this] {
        hideEditor();
        notify(Change::ItemIndex);
    };
    link_.onDataChanged = [this](const TField* field) {
        TTable* t = table();
        if (!field) {
            if (t && !isEditing(*t)) {
                hideEditor();
            }
            if (t && selected_.dropInvalid(*t)) {
                notify(Change::ItemIndex);
            }
        } else if (editorMode_ && !editorModified_ && field == SelectedField()) {
            editor_.reset(field->AsString());
        }
        notify(Change::Items);
    };
    link_.onStateChanged = [this] { notify(Change::Items); };
    link_.onUpdateData = [this] { writeEditor(); };
}

void TDBGrid::SetOptions(TDBGridOptions options) {
    options_ = options;
    if (!options_.contains(dgMultiSelect)) {
        selected_.items_.clear();
    }
    if (!options_.contains(dgEditing)) {
        hideEditor();
    }
    notify(Change::Property);
}

void TDBGrid::SetTitleFont(const TFont& font) {
    titleFont_ = font;
    notify(Change::Property);
}

void TDBGrid::SetFixedColor(TColor color) {
    fixedColor_ = color;
    notify(Change::Property);
}

void TDBGrid::columnsChanged() {
    col_ = std::clamp(col_, 0, std::max(columns_.Count() - 1, 0));
    notify(Change::Property);
}

void TDBGrid::makeDefaultColumns() {
    std::vector<std::string> names;
    if (TTable* t = table()) {
        for (int i = 0; i < t->Fields.Count(); ++i) {
            names.push_back(t->Fields[i]->FieldName());
        }
    }
    columns_.makeDefault(names);
    columnsChanged();
}

TField* TDBGrid::SelectedField() const {
    return col_ < columns_.Count() ? columns_[col_]->Field() : nullptr;
}

void TDBGrid::SetSelectedIndex(int index) {
    if (index >= 0 && index < columns_.Count()) {
        setColumn(index);
    }
}

int TDBGrid::RowCount() const {
    TTable* t = table();
    if (!t) {
        return 0;
    }
    return t->RecordCount() + (t->State() == dsInsert ? 1 : 0);
}

int TDBGrid::Row() const {
    TTable* t = table();
    return t ? t->RecNo() - 1 : -1;
}

int TDBGrid::storedRow(int row) const {
    TTable* t = table();
    if (t->State() != dsInsert) {
        return row;
    }
    int inserted = Row();
    return row == inserted ? -1 : row > inserted ? row - 1 : row;
}

std::string TDBGrid::CellText(int column, int row) const {
    TTable* t = table();
    if (!t || column < 0 || column >= columns_.Count() || row < 0 || row >= RowCount()) {
        return {};
    }
    TField* field = columns_[column]->Field();
    if (!field) {
        return {};
    }
    if (row == Row()) {
        return editorMode_ && column == col_ ? editor_.text : field->AsString();
    }
    return fieldValueText(t->ValueAt(storedRow(row), field->Index()));
}

bool TDBGrid::RowSelected(int row) const {
    TTable* t = table();
    if (!t || row < 0 || row >= RowCount()) {
        return false;
    }
    int stored = storedRow(row);
    return stored >= 0 && selected_.contains(t->BookmarkAt(stored));
}

int TDBGrid::visibleRows() const {
    int rows = (ClientHeight() - (options_.contains(dgTitles) ? kRowHeight : 0)) / kRowHeight;
    return std::max(rows, 1);
}

void TDBGrid::goToRow(int row) {
    if (row == Row()) {
        return;
    }
    TTable* t = table();
    t->GotoBookmark(t->BookmarkAt(storedRow(row)));
}

void TDBGrid::setColumn(int column) {
    if (column == col_) {
        return;
    }
    writeEditor();
    hideEditor();
    col_ = column;
    notify(Change::ItemIndex);
}

void TDBGrid::selectClicked(TShiftState shift) {
    if (!options_.contains(dgMultiSelect)) {
        return;
    }
    TBookmark current = table()->GetBookmark();
    if (shift.Ctrl) {
        if (!current.isNull()) {
            selected_.toggle(current);
        }
    } else {
        selected_.items_.clear();
        selected_.add(current);
    }
    notify(Change::ItemIndex);
}

void TDBGrid::clickCell(int column, int row, TShiftState shift) {
    runUserAction([this, column, row, shift] {
        if (!table() || column < 0 || column >= columns_.Count() || row < 0 || row >= RowCount()) {
            return;
        }
        if (CanFocus() && !Focused()) {
            SetFocus();
        }
        bool sameCell = row == Row() && column == col_;
        goToRow(row);
        setColumn(column);
        selectClicked(shift);
        if (sameCell && !editorMode_) {
            showEditor();
        }
        if (OnCellClick) {
            OnCellClick(columns_[column]);
        }
    });
}

// Down from the last row adds a new one; an untouched new row stays put.
void TDBGrid::rowDown() {
    TTable* t = table();
    if (t->State() == dsInsert && !t->Modified() && !editorModified_) {
        return;
    }
    t->Next();
    if (t->Eof() && canEdit() && t->State() != dsInsert) {
        t->Append();
    }
}

// Up from an untouched new row after the last one drops it.
void TDBGrid::rowUp() {
    TTable* t = table();
    if (t->State() == dsInsert && !t->Modified() && !editorModified_ && t->RecNo() == t->RecordCount() + 1) {
        t->Cancel();
        return;
    }
    t->Prior();
}

void TDBGrid::moveRows(std::uint16_t key, TShiftState shift) {
    TTable* t = table();
    bool extend = options_.contains(dgMultiSelect) && shift.Shift;
    if (options_.contains(dgMultiSelect)) {
        if (extend) {
            selected_.add(t->GetBookmark());
        } else {
            selected_.items_.clear();
        }
    }
    switch (key) {
        case VK_UP:
            rowUp();
            break;
        case VK_DOWN:
            rowDown();
            break;
        case VK_PRIOR:
            t->MoveBy(-visibleRows());
            break;
        case VK_NEXT:
            t->MoveBy(visibleRows());
            break;
        case VK_HOME:
            t->First();
            break;
        default:
            t->Last();
            break;
    }
    if (extend) {
        selected_.add(t->GetBookmark());
    }
    notify(Change::ItemIndex);
}

void TDBGrid::tab(bool forward, std::uint16_t& key, TShiftState shift) {
    int last = columns_.Count() - 1;
    if (forward && col_ < last) {
        setColumn(col_ + 1);
    } else if (!forward && col_ > 0) {
        setColumn(col_ - 1);
    } else if (forward && last >= 0) {
        writeEditor();
        rowDown();
        setColumn(0);
    } else if (!forward && Row() > 0) {
        writeEditor();
        rowUp();
        setColumn(last);
    } else {
        TWinControl::keyDownDefault(key, shift);
    }
}

void TDBGrid::deleteRow() {
    TTable* t = table();
    if (t->IsEmpty() && t->State() != dsInsert) {
        return;
    }
    if (!options_.contains(dgConfirmDelete) || confirmRecordDelete()) {
        t->Delete();
    }
}

void TDBGrid::keyDownDefault(std::uint16_t& key, TShiftState shift) {
    if (!table()) {
        TWinControl::keyDownDefault(key, shift);
        return;
    }
    if (editorMode_ && editorKey(key, shift)) {
        return;
    }
    switch (key) {
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
            moveRows(key, shift);
            break;
        case VK_HOME:
        case VK_END:
            if (shift.Ctrl) {
                moveRows(key, shift);
            } else if (columns_.Count() > 0) {
                setColumn(key == VK_HOME ? 0 : columns_.Count() - 1);
            }
            break;
        case VK_LEFT:
            if (col_ > 0) {
                setColumn(col_ - 1);
            }
            break;
        case VK_RIGHT:
            if (col_ + 1 < columns_.Count()) {
                setColumn(col_ + 1);
            }
            break;
        case VK_TAB:
            if (options_.contains(dgTabs) && !shift.Ctrl && !shift.Alt) {
                tab(!shift.Shift, key, shift);
            } else {
                TWinControl::keyDownDefault(key, shift);
            }
            break;
        case VK_F2:
            if (editorMode_) {
                writeEditor();
                hideEditor();
            } else {
                showEditor();
            }
            break;
        case VK_INSERT:
            if (shift == ssNone && canEdit()) {
                table()->Insert();
            }
            break;
        case VK_DELETE:
            if (shift.Ctrl) {
                deleteRow();
            }
            break;
        default:
            TWinControl::keyDownDefault(key, shift);
            break;
    }
}

// Caret keys and Delete work inside an open editor.
bool TDBGrid::editorKey(std::uint16_t key, TShiftState shift) {
    if (shift.Ctrl || shift.Alt) {
        return false;
    }
    int length = editor_.length();
    switch (key) {
        case VK_LEFT:
            editor_.select(editor_.selLength > 0 ? editor_.selStart : editor_.selStart - 1, 0);
            break;
        case VK_RIGHT:
            editor_.select(editor_.selStart + std::max(editor_.selLength, 1), 0);
            break;
        case VK_HOME:
            editor_.select(0, 0);
            break;
        case VK_END:
            editor_.select(length, 0);
            break;
        case VK_DELETE:
            if (editor_.selLength == 0 && editor_.selStart == length) {
                return true;
            }
            table()->Edit();
            if (editor_.selLength == 0) {
                editor_.select(editor_.selStart, 1);
            }
            if (editor_.insert({}, 0, false)) {
                editorModified_ = true;
                notify(Change::Text);
            }
            return true;
        default:
            return false;
    }
    notify(Change::Property);
    return true;
}

void TDBGrid::keyPressDefault(char32_t key) {
    if (key == kCharEnter) {
        if (editorMode_) {
            writeEditor();
            hideEditor();
        } else {
            showEditor();
        }
        return;
    }
    if (key == 27) {
        escape();
        return;
    }
    typeIntoEditor(key);
}

// A typed character opens the editor over the whole text, so that it replaces
// it; the table goes into edit mode before the first change.
void TDBGrid::typeIntoEditor(char32_t key) {
    TField* field = SelectedField();
    if (!canEdit() || !field) {
        return;
    }
    if (!editorMode_) {
        if (key < 32) {
            return;
        }
        table()->Edit();
        showEditor();
        if (!editorMode_) {
            return;
        }
    } else if (key != kCharCopy) {
        table()->Edit();
    }
    field = SelectedField();
    int maxLength = field->DataType() == ftString ? field->Size() : 0;
    if (editor_.typeChar(key, maxLength, false)) {
        editorModified_ = true;
        notify(Change::Text);
    }
}

// Escape first drops what the editor holds typed, then the row's edit.
void TDBGrid::escape() {
    TTable* t = table();
    if (editorModified_) {
        editorModified_ = false;
    } else if (t && isEditing(*t)) {
        t->Cancel();
    }
    hideEditor();
}

void TDBGrid::showEditor() {
    TField* field = SelectedField();
    if (!canEdit() || !field || Row() < 0) {
        return;
    }
    editorMode_ = true;
    editorModified_ = false;
    editor_.reset(field->AsString());
    editor_.select(0, editor_.length());
    notify(Change::Property);
}

void TDBGrid::hideEditor() {
    if (!editorMode_ && !editorModified_) {
        return;
    }
    editorMode_ = false;
    editorModified_ = false;
    notify(Change::Property);
}

void TDBGrid::writeEditor() {
    if (!editorModified_) {
        return;
    }
    TField* field = SelectedField();
    if (field) {
        field->setAsString(editor_.text);
    }
    editorModified_ = false;
    if (field) {
        editor_.reset(field->AsString());
    }
}

void TDBGrid::doExit() {
    TTable* t = table();
    if (t && options_.contains(dgCancelOnExit) && t->State() == dsInsert && !t->Modified() &&
        !editorModified_) {
        t->Cancel();
    } else {
        writeEditor();
    }
    TWinControl::doExit();
}

}  // namespace duvo
