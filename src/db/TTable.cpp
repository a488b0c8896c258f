#include "db/TTable.h"

#include <algorithm>
#include <exception>

#include "common/Utf8.h"
#include "db/DatabaseErrors.h"
#include "db/RowWrite.h"
#include "db/Sqlite.h"
#include "db/TDataSource.h"

namespace duvo {

namespace {

const FieldValue kNoValue;

constexpr const char* kChangedElsewhere =
    "Tabela została zmieniona przez inny program. Cofnij niezapisane zmiany, odśwież dane i spróbuj "
    "ponownie.";
constexpr const char* kDroppedByTable =
    "Tabela nie przyjęła zapisu: jej reguły go pomijają (np. taki rekord już w niej jest).";

void refuseUnlessDone(RowWriteResult result) {
    if (result == RowWriteResult::changedElsewhere) {
        throw EDatabaseError(kChangedElsewhere);
    }
    if (result == RowWriteResult::ignoredByTable) {
        throw EDatabaseError(kDroppedByTable);
    }
}

// A failure of the database itself, told as the operation that failed.
template <class Write>
auto attempt(const char* operation, Write write) {
    try {
        return write();
    } catch (const std::exception& e) {
        throw EDatabaseError(std::string(operation) + e.what());
    }
}

}  // namespace

TField* TFields::operator[](int index) const {
    if (index < 0 || index >= Count()) {
        throw EDatabaseError("List index out of bounds (" + std::to_string(index) + ")");
    }
    return items_[static_cast<size_t>(index)].get();
}

TTable::TTable(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {}

TTable::~TTable() {
    for (TDataSource* source : std::vector<TDataSource*>(sources_)) {
        try {
            source->SetDataSet(nullptr);
        } catch (...) {
            // A control that fails while the table goes away cannot keep it.
        }
    }
}

std::filesystem::path TTable::filePath() const {
    return folder_ / tableName_;
}

std::string TTable::quotedTable() const {
    return quoteIdentifier(std::filesystem::path(tableName_).stem().string());
}

std::vector<std::string> TTable::quotedColumns() const {
    std::vector<std::string> columns;
    for (int i = 0; i < Fields.Count(); ++i) {
        columns.push_back(quoteIdentifier(Fields[i]->FieldName()));
    }
    return columns;
}

RowWriter TTable::writer() const {
    return RowWriter(*db_, quotedTable(), quotedColumns());
}

void TTable::refuseReplacedFile() const {
    if (db_->fileReplaced()) {
        throw EDatabaseError(kChangedElsewhere);
    }
}

void TTable::Open() {
    if (Active()) {
        return;
    }
    const std::filesystem::path path = filePath();
    auto fail = [&](const std::string& reason) {
        return ETableOpenError("Cannot open table \"" + path.string() + "\": " + reason);
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        throw fail("the file does not exist");
    }
    try {
        db_ = std::make_unique<SqliteDb>(path, false);
        std::vector<std::unique_ptr<TField>> fields;
        SqliteStatement columns = db_->prepare("SELECT name, type FROM pragma_table_info(?1) ORDER BY cid");
        columns.bind(1, FieldValue(std::filesystem::path(tableName_).stem().string()));
        while (columns.step()) {
            std::string name = columns.columnText(0);
            std::string type = columns.columnText(1);
            auto def = parseFieldDef(name, type);
            if (!def) {
                throw fail("the field \"" + name + "\" has a type it cannot hold (\"" + type + "\")");
            }
            fields.push_back(std::make_unique<TField>(*this, *def, static_cast<int>(fields.size())));
        }
        if (fields.empty()) {
            throw fail("the file holds no table \"" + std::filesystem::path(tableName_).stem().string() +
                       "\"");
        }
        Fields.items_ = std::move(fields);
        rows_ = readRows(*db_);
    } catch (const ETableOpenError&) {
        Fields.items_.clear();
        db_.reset();
        throw;
    } catch (const std::exception& e) {
        Fields.items_.clear();
        db_.reset();
        throw fail(e.what());
    }
    state_ = dsBrowse;
    current_ = 0;
    bof_ = true;
    eof_ = rows_.empty();
    modified_ = false;
    notify({{DataEvent::activeChanged}});
}

void TTable::Close() {
    if (!Active()) {
        return;
    }
    state_ = dsInactive;
    modified_ = false;
    buffer_ = {};
    rows_.clear();
    current_ = 0;
    bof_ = eof_ = true;
    db_.reset();
    // The links hear of it before the fields go, so they drop their pointers.
    auto fields = std::move(Fields.items_);
    Fields.items_.clear();
    notify({{DataEvent::activeChanged}});
}

std::vector<TTable::Row> TTable::readRows(SqliteDb& db, std::optional<std::int64_t> only) const {
    // Each column named with its table: a column another program renamed
    // or dropped is then an error, where a bare "name" would read as the
    // text 'name' in every row.
    std::string sql = "SELECT rowid";
    for (const std::string& column : quotedColumns()) {
        sql += ", " + quotedTable() + "." + column;
    }
    sql += " FROM " + quotedTable() + (only ? " WHERE rowid = ?1" : "") + " ORDER BY rowid";
    SqliteStatement select = db.prepare(sql);
    if (only) {
        select.bind(1, *only);
    }
    std::vector<Row> rows;
    while (select.step()) {
        Row row;
        row.rowid = select.columnInt64(0);
        for (int i = 0; i < Fields.Count(); ++i) {
            int column = i + 1;
            row.stored.push_back(select.columnStored(column));
            if (select.columnIsNull(column)) {
                row.values.emplace_back(std::monostate{});
            } else if (Fields[i]->DataType() == ftBCD && select.columnIsNumber(column)) {
                row.values.emplace_back(select.columnNumber(column));
            } else {
                // Another program may have written bytes that are not UTF-8,
                // or a NUL; every reader gets the text as it can be shown. A
                // text in a number column stays text, so that reading it as
                // a number fails with its own text.
                row.values.emplace_back(validUtf8(select.columnText(column)));
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void TTable::checkActive() const {
    if (!Active()) {
        throw EDatabaseError("Cannot perform this operation on a closed dataset");
    }
}

void TTable::checkBrowseMode() {
    checkActive();
    if (state_ == dsEdit || state_ == dsInsert) {
        UpdateRecord();
        if (modified_) {
            Post();
        } else {
            Cancel();
        }
    }
}

bool TTable::moveTo(int index) {
    bool moved = index != current_;
    current_ = index;
    return moved;
}

void TTable::notifyMoved(bool moved) {
    if (moved) {
        notify({{DataEvent::rowMoved}});
    }
}

void TTable::notify(std::initializer_list<Notice> notices) {
    // A control may fail, move the table or unbind while it hears; the others
    // still hear, and the first failure goes to the caller at the end.
    std::exception_ptr failure;
    for (const Notice& notice : notices) {
        std::vector<std::pair<TDataSource*, TDataLink*>> targets;
        for (TDataSource* source : sources_) {
            for (TDataLink* link : source->links_) {
                targets.emplace_back(source, link);
            }
        }
        for (auto [source, link] : targets) {
            bool stillBound =
                std::find(sources_.begin(), sources_.end(), source) != sources_.end() && source->holds(link);
            if (!stillBound) {
                continue;
            }
            try {
                link->deliver(notice.event, notice.field);
            } catch (...) {
                if (!failure) {
                    failure = std::current_exception();
                }
            }
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void TTable::First() {
    checkBrowseMode();
    bool moved = moveTo(0);
    bof_ = true;
    eof_ = rows_.empty();
    notifyMoved(moved);
}

void TTable::Last() {
    checkBrowseMode();
    bool moved = moveTo(rows_.empty() ? 0 : RecordCount() - 1);
    eof_ = true;
    bof_ = rows_.empty();
    notifyMoved(moved);
}

void TTable::Next() {
    MoveBy(1);
}

void TTable::Prior() {
    MoveBy(-1);
}

int TTable::MoveBy(int distance) {
    checkBrowseMode();
    if (distance == 0) {
        return 0;
    }
    if (rows_.empty()) {
        bof_ = eof_ = true;
        return 0;
    }
    bof_ = eof_ = false;
    long long target = static_cast<long long>(current_) + distance;
    if (target >= RecordCount()) {
        target = RecordCount() - 1;
        eof_ = true;
    } else if (target < 0) {
        target = 0;
        bof_ = true;
    }
    int moved = static_cast<int>(target) - current_;
    notifyMoved(moveTo(static_cast<int>(target)));
    return moved;
}

int TTable::RecNo() const {
    if (state_ == dsInsert) {
        return insertAt_ + 1;
    }
    return !Active() || rows_.empty() ? 0 : current_ + 1;
}

bool TTable::Locate(const std::string& fieldName, const FieldValue& value) {
    checkActive();
    TField* field = FieldByName(fieldName);
    checkBrowseMode();
    FieldValue wanted;
    try {
        wanted = field->convert(value);
    } catch (const std::exception&) {
        // Not a value this field could hold, so no row holds it.
        return false;
    }
    const size_t column = static_cast<size_t>(field->Index());
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].values[column] == wanted) {
            bof_ = eof_ = false;
            notifyMoved(moveTo(static_cast<int>(i)));
            return true;
        }
    }
    return false;
}

TBookmark TTable::GetBookmark() const {
    if (!Active() || state_ == dsInsert || rows_.empty()) {
        return {};
    }
    return TBookmark(rows_[static_cast<size_t>(current_)].rowid);
}

TBookmark TTable::BookmarkAt(int row) const {
    if (row < 0 || row >= RecordCount()) {
        throw EDatabaseError("List index out of bounds (" + std::to_string(row) + ")");
    }
    return TBookmark(rows_[static_cast<size_t>(row)].rowid);
}

bool TTable::BookmarkValid(const TBookmark& bookmark) const {
    return bookmark.rowid_ && std::any_of(rows_.begin(), rows_.end(),
                                          [&](const Row& row) { return row.rowid == *bookmark.rowid_; });
}

void TTable::GotoBookmark(const TBookmark& bookmark) {
    checkBrowseMode();
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (bookmark.rowid_ && rows_[i].rowid == *bookmark.rowid_) {
            bof_ = eof_ = false;
            notifyMoved(moveTo(static_cast<int>(i)));
            return;
        }
    }
    throw EDatabaseError("Record not found");
}

int TTable::CompareBookmarks(const TBookmark& a, const TBookmark& b) {
    // Rows are kept in rowid order, so the rowids order them.
    if (a.rowid_ == b.rowid_) {
        return 0;
    }
    return a.rowid_ < b.rowid_ ? -1 : 1;
}

void TTable::Edit() {
    checkActive();
    if (state_ == dsEdit || state_ == dsInsert) {
        return;
    }
    if (rows_.empty()) {
        Insert();
        return;
    }
    buffer_ = rows_[static_cast<size_t>(current_)];
    modified_ = false;
    state_ = dsEdit;
    notify({{DataEvent::stateChanged}});
}

void TTable::beginInsert(int position) {
    buffer_ = Row{0, std::vector<FieldValue>(static_cast<size_t>(Fields.Count())), {}};
    insertAt_ = position;
    modified_ = false;
    bof_ = eof_ = false;
    state_ = dsInsert;
    notify({{DataEvent::stateChanged}, {DataEvent::rowMoved}});
}

void TTable::Insert() {
    checkBrowseMode();
    beginInsert(rows_.empty() ? 0 : current_);
}

void TTable::Append() {
    checkBrowseMode();
    beginInsert(RecordCount());
}

void TTable::UpdateRecord() {
    checkActive();
    if (state_ == dsEdit || state_ == dsInsert) {
        notify({{DataEvent::updateData}});
    }
}

void TTable::Post() {
    checkActive();
    if (state_ != dsEdit && state_ != dsInsert) {
        return;
    }
    UpdateRecord();
    if (state_ == dsEdit) {
        storeEdit();
    } else {
        storeInsert();
    }
    state_ = dsBrowse;
    modified_ = false;
    bof_ = eof_ = false;
    buffer_ = {};
    notify({{DataEvent::stateChanged}, {DataEvent::dataChanged}});
}

// A field nobody changed keeps its bytes in the file, even those that show
// as "?"; an edit that changed nothing writes nothing.
void TTable::storeEdit() {
    Row& row = rows_[static_cast<size_t>(current_)];
    std::vector<std::pair<int, StoredValue>> changes;
    for (int i = 0; i < Fields.Count(); ++i) {
        const FieldValue& value = buffer_.values[static_cast<size_t>(i)];
        if (value != row.values[static_cast<size_t>(i)]) {
            changes.emplace_back(i, storedAs(value));
        }
    }
    if (changes.empty()) {
        return;
    }
    refuseReplacedFile();
    RowWriteResult result = RowWriteResult::done;
    std::optional<Row> written = attempt("Cannot post the record: ", [&]() -> std::optional<Row> {
        SqliteWriteTransaction transaction(*db_);
        result = writer().update(row.rowid, row.stored, changes);
        return result == RowWriteResult::done ? commitRow(transaction, row.rowid) : std::nullopt;
    });
    refuseUnlessDone(result);
    if (!written) {
        throw EDatabaseError(kDroppedByTable);
    }
    row = std::move(*written);
}

void TTable::storeInsert() {
    refuseReplacedFile();
    std::vector<StoredValue> stored;
    for (const FieldValue& value : buffer_.values) {
        stored.push_back(storedAs(value));
    }
    std::optional<Row> written = attempt("Cannot post the record: ", [&]() -> std::optional<Row> {
        SqliteWriteTransaction transaction(*db_);
        std::optional<std::int64_t> rowid = writer().insert(stored);
        return rowid ? commitRow(transaction, *rowid) : std::nullopt;
    });
    if (!written) {
        throw EDatabaseError(kDroppedByTable);
    }
    // A row shown with the same rowid was deleted by another program, which
    // freed the rowid for this one.
    std::erase_if(rows_, [&](const Row& row) { return row.rowid == written->rowid; });
    auto place = std::upper_bound(rows_.begin(), rows_.end(), written->rowid,
                                  [](std::int64_t id, const Row& row) { return id < row.rowid; });
    auto inserted = rows_.insert(place, std::move(*written));
    current_ = static_cast<int>(inserted - rows_.begin());
}

// The table's own rules (a trigger) may change the row as it is written, so
// the view keeps the row as the file then holds it: what it shows and what
// the next write of the row compares with.
std::optional<TTable::Row> TTable::commitRow(SqliteWriteTransaction& transaction, std::int64_t rowid) const {
    std::vector<Row> rows = readRows(*db_, rowid);
    if (rows.empty()) {
        return std::nullopt;
    }
    transaction.commit();
    return std::move(rows.front());
}

void TTable::Cancel() {
    checkActive();
    if (state_ != dsEdit && state_ != dsInsert) {
        return;
    }
    bool inserting = state_ == dsInsert;
    state_ = dsBrowse;
    modified_ = false;
    buffer_ = {};
    if (inserting) {
        bof_ = eof_ = rows_.empty();
        notify({{DataEvent::stateChanged}, {DataEvent::rowMoved}});
    } else {
        notify({{DataEvent::stateChanged}, {DataEvent::dataChanged}});
    }
}

void TTable::Delete() {
    checkActive();
    if (state_ == dsInsert) {
        Cancel();
        return;
    }
    if (rows_.empty()) {
        throw EDatabaseError("Cannot perform this operation on an empty dataset");
    }
    const Row& row = rows_[static_cast<size_t>(current_)];
    RowWriteResult result = RowWriteResult::changedElsewhere;
    if (!db_->fileReplaced()) {
        result = attempt("Cannot delete the record: ", [&] {
            SqliteWriteTransaction transaction(*db_);
            RowWriteResult removed = writer().remove(row.rowid, row.stored);
            if (removed == RowWriteResult::done) {
                transaction.commit();
            }
            return removed;
        });
    }
    bool wasEditing = state_ == dsEdit;
    state_ = dsBrowse;
    modified_ = false;
    buffer_ = {};
    if (result != RowWriteResult::done) {
        showFileAfterRefusal(wasEditing);
        refuseUnlessDone(result);
    }
    rows_.erase(rows_.begin() + current_);
    current_ = std::min(current_, std::max(RecordCount() - 1, 0));
    bof_ = eof_ = rows_.empty();
    if (wasEditing) {
        notify({{DataEvent::stateChanged}, {DataEvent::dataChanged}, {DataEvent::rowMoved}});
    } else {
        notify({{DataEvent::dataChanged}, {DataEvent::rowMoved}});
    }
}

// The row shown is not the file's any more, or the file is another, so the
// view is read again and shows no row the file does not hold. An edit of the
// row goes, as it would have gone with the row.
void TTable::showFileAfterRefusal(bool wasEditing) {
    if (wasEditing) {
        notify({{DataEvent::stateChanged}});
    }
    try {
        readAgain();
    } catch (const EDatabaseError&) {
        // The refusal asks for a Refresh, which tells why the file cannot be
        // read.
        notify({{DataEvent::dataChanged}});
    }
}

void TTable::Refresh() {
    checkBrowseMode();
    readAgain();
}

void TTable::readAgain() {
    std::vector<Row> rows = attempt("Cannot read the table again: ", [&] {
        if (db_->fileReplaced() || db_->readsWithoutLog()) {
            // The old file's log lies beside the same name, where the new
            // connection would take it for its own (showing the old rows,
            // and writing them into the new file at its close); it is
            // emptied first, or, where this user cannot, the new file is read
            // without it. The old connection goes before the new one reads.
            std::optional<LogStamp> leftLog = db_->finishLog();
            db_ = std::make_unique<SqliteDb>(filePath(), false, leftLog);
        }
        return readRows(*db_);
    });
    TBookmark kept = GetBookmark();
    rows_ = std::move(rows);
    auto same = std::find_if(rows_.begin(), rows_.end(),
                             [&](const Row& row) { return kept.rowid_ && row.rowid == *kept.rowid_; });
    if (same != rows_.end()) {
        current_ = static_cast<int>(same - rows_.begin());
    } else {
        current_ = std::min(current_, std::max(RecordCount() - 1, 0));
    }
    bof_ = eof_ = rows_.empty();
    if (GetBookmark() != kept) {
        notify({{DataEvent::dataChanged}, {DataEvent::rowMoved}});
    } else {
        notify({{DataEvent::dataChanged}});
    }
}

TField* TTable::FindField(const std::string& name) const {
    for (const auto& field : Fields.items_) {
        if (field->FieldName() == name) {
            return field.get();
        }
    }
    return nullptr;
}

TField* TTable::FieldByName(const std::string& name) const {
    TField* field = FindField(name);
    if (!field) {
        throw EDatabaseError("Field '" + name + "' not found");
    }
    return field;
}

const FieldValue& TTable::ValueAt(int row, int field) const {
    if (row < 0 || row >= RecordCount() || field < 0 || field >= Fields.Count()) {
        throw EDatabaseError("List index out of bounds (" + std::to_string(row) + ", " +
                             std::to_string(field) + ")");
    }
    return rows_[static_cast<size_t>(row)].values[static_cast<size_t>(field)];
}

const FieldValue& TTable::currentValue(int field) const {
    if (state_ == dsEdit || state_ == dsInsert) {
        return buffer_.values[static_cast<size_t>(field)];
    }
    if (!Active() || rows_.empty()) {
        return kNoValue;
    }
    return rows_[static_cast<size_t>(current_)].values[static_cast<size_t>(field)];
}

void TTable::setFieldValue(int field, FieldValue value, const TField* which) {
    if (state_ != dsEdit && state_ != dsInsert) {
        throw EDatabaseError("Dataset not in edit or insert mode");
    }
    buffer_.values[static_cast<size_t>(field)] = std::move(value);
    modified_ = true;
    notify({{DataEvent::dataChanged, which}});
}

}  // namespace duvo
