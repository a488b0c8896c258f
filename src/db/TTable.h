#pragma once
// A table file in the tables folder, with one current row that every control
// bound to it (through TDataSource) shares. Rows keep their insertion order.
// The file is an SQLite database holding one table named after the file
// ("Ciecze.db" holds "Ciecze"); its columns are the fields. Another program
// may change the file while it is open: a write of a row it changed, replaced
// or deleted since it was read is refused (RowWrite.h).

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db/FieldValue.h"
#include "db/StoredValue.h"
#include "db/TField.h"
#include "ui/Component.h"

namespace duvo {

class RowWriter;
class SqliteDb;
class SqliteWriteTransaction;
class TDataSource;

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

enum class DataEvent { activeChanged, rowMoved, dataChanged, stateChanged, updateData };

// A row kept by its identity: it stays valid while the row exists.
class TBookmark {
public:
    TBookmark() = default;
    bool isNull() const { return !rowid_; }
    friend bool operator==(const TBookmark&, const TBookmark&) = default;

private:
    friend class TTable;
    explicit TBookmark(std::int64_t rowid) : rowid_(rowid) {}
    std::optional<std::int64_t> rowid_;
};

class TFields {
public:
    // Fails (EDatabaseError) outside 0 .. Count() - 1.
    TField* operator[](int index) const;
    int Count() const { return static_cast<int>(items_.size()); }

private:
    friend class TTable;
    std::vector<std::unique_ptr<TField>> items_;
};

// A component of the window that shows the table.
class TTable : public TComponent {
public:
    explicit TTable(TComponent* owner = nullptr, std::string name = {});
    ~TTable() override;

    // The folder of the table files and the file's name as given.
    void SetDatabaseName(const std::filesystem::path& folder) { folder_ = folder; }
    void SetTableName(const std::string& name) { tableName_ = name; }
    const std::filesystem::path& DatabaseName() const { return folder_; }
    const std::string& TableName() const { return tableName_; }

    // Opens on the first row. A missing or damaged file, or one without its
    // table or with a column of an unknown type, fails with ETableOpenError.
    void Open();
    // Drops an edit that was not posted; every TField pointer becomes void.
    void Close();
    bool Active() const { return state_ != dsInactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    TDataSetState State() const { return state_; }

    // Moving first has the bound controls write what they hold typed, then
    // posts a modified edit (a refused post stops the move) and drops an
    // unmodified one. Operations on a closed table fail with
    // EDatabaseError.
    void First();
    void Last();
    void Next();
    void Prior();
    // Moves up to `distance` rows; returns how many it moved.
    int MoveBy(int distance);
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    bool IsEmpty() const { return rows_.empty(); }
    // The current row's place, from 1; while inserting, the place the new row
    // is shown at; 0 when there is no row.
    int RecNo() const;

    // Makes the first row whose field holds `value` current; `value` is read
    // as the field reads a written value ("0,46" finds 0.46 in a number field).
    // False, and no move, when no row holds it.
    bool Locate(const std::string& fieldName, const FieldValue& value);

    TBookmark GetBookmark() const;
    // The bookmark of a stored row, `row` from 0 in table order (grids).
    TBookmark BookmarkAt(int row) const;
    // Fails (EDatabaseError) when the row is gone.
    void GotoBookmark(const TBookmark& bookmark);
    bool BookmarkValid(const TBookmark& bookmark) const;
    // -1, 0 or 1 by table order; a null bookmark comes first.
    static int CompareBookmarks(const TBookmark& a, const TBookmark& b);

    // Edit on an empty table inserts.
    void Edit();
    // A new empty row, shown before the current row (Insert) or after the last
    // (Append); once posted it is the last row of the table order.
    void Insert();
    void Append();
    // Has the bound controls write what they hold typed into the fields; a
    // value a field refuses fails and stays with its control.
    void UpdateRecord();
    // Stores the edited or new row, after UpdateRecord: of an edited row only
    // the fields whose value changed (none: nothing is written), a new row
    // whole. A refusal of the database, a row another program changed since
    // it was read and a new row the table drops fail with EDatabaseError and
    // keep the table in its mode with every value typed.
    void Post();
    void Cancel();
    // Deletes the current row (cancels an insert); the next row becomes current.
    // Refused as Post is when another program changed or deleted the row;
    // the rows are then read again as Refresh reads them, and an edit of the
    // row is dropped.
    void Delete();
    // Reads the rows again from the file, keeping the current row; a file put
    // in place of the open one is opened.
    void Refresh();
    // A field was written since Edit, Insert or Append.
    bool Modified() const { return modified_; }

    TFields Fields;
    // Fails (EDatabaseError "Field 'x' not found") for an unknown name.
    TField* FieldByName(const std::string& name) const;
    TField* FindField(const std::string& name) const;

    // Any stored row's value without moving the current row (lists, grids);
    // `row` from 0 in table order.
    const FieldValue& ValueAt(int row, int field) const;

private:
    friend class TField;
    friend class TDataSource;

    struct Row {
        std::int64_t rowid = 0;
        // As shown; the values as the file held them when read.
        std::vector<FieldValue> values;
        std::vector<StoredValue> stored;
    };
    struct Notice {
        DataEvent event;
        const TField* field = nullptr;
    };

    const FieldValue& currentValue(int field) const;
    void setFieldValue(int field, FieldValue value, const TField* which);

    std::filesystem::path filePath() const;
    std::string quotedTable() const;
    std::vector<std::string> quotedColumns() const;
    // Every row in rowid order, or the one with the rowid `only`.
    std::vector<Row> readRows(SqliteDb& db, std::optional<std::int64_t> only = std::nullopt) const;
    // The row read back under the write's lock, which it then commits;
    // nothing, and the write undone, when the write left no such row.
    std::optional<Row> commitRow(SqliteWriteTransaction& transaction, std::int64_t rowid) const;
    RowWriter writer() const;
    void refuseReplacedFile() const;
    void showFileAfterRefusal(bool wasEditing);
    // The rows as the file now holds them, keeping the current row where it
    // can; a file put in place of the open one is opened.
    void readAgain();
    void storeEdit();
    void storeInsert();
    void checkActive() const;
    void checkBrowseMode();
    void beginInsert(int position);
    bool moveTo(int index);
    void notify(std::initializer_list<Notice> notices);
    void notifyMoved(bool moved);

    std::filesystem::path folder_;
    std::string tableName_;
    std::unique_ptr<SqliteDb> db_;
    std::vector<Row> rows_;
    Row buffer_;
    int current_ = 0;
    int insertAt_ = 0;
    bool bof_ = true;
    bool eof_ = true;
    bool modified_ = false;
    TDataSetState state_ = dsInactive;
    std::vector<TDataSource*> sources_;
};

}  // namespace duvo
