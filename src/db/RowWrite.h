#pragma once
// Writes of one row of a table file that another program may change while it
// is open. A row is named by its rowid and every value it held when it was
// read, in the storage class it was read in: a write never lands on a row put
// in its place (a freed rowid given again, rows renumbered by VACUUM), never
// undoes a change it did not see, and leaves every field it does not change
// as its bytes are.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "db/Sqlite.h"

namespace duvo {

enum class RowWriteResult {
    done,
    // The row is gone or holds other values than were read: nothing written.
    changedElsewhere,
    // The row is as read but the table's own rules (ON CONFLICT IGNORE, a
    // trigger) dropped the write.
    ignoredByTable,
};

// Each write runs inside a SqliteWriteTransaction of the caller, which
// commits it once it is done.
class RowWriter {
public:
    // The table and its columns as SQL identifiers, in field order.
    RowWriter(SqliteDb& db, std::string table, std::vector<std::string> columns);

    // Sets the fields given as (index, value) of the row read as `asRead`.
    RowWriteResult update(std::int64_t rowid, const std::vector<StoredValue>& asRead,
                          const std::vector<std::pair<int, StoredValue>>& changes);
    RowWriteResult remove(std::int64_t rowid, const std::vector<StoredValue>& asRead);
    // A whole new row; its rowid, nothing when the table dropped it.
    std::optional<std::int64_t> insert(const std::vector<StoredValue>& values);

private:
    // " WHERE rowid = ?first AND +column IS ?... COLLATE BINARY" for every
    // column; the unary + takes the column's affinity away, so a value
    // compares in its own storage class, and a text compares byte for byte
    // whatever collation the column declares (NOCASE would take a change of
    // case for no change).
    std::string rowAsRead(int first) const;
    void bindRow(SqliteStatement& statement, int first, std::int64_t rowid,
                 const std::vector<StoredValue>& asRead) const;
    bool holdsRow(std::int64_t rowid, const std::vector<StoredValue>& asRead);
    // After the write, under the same lock, so that a write that changed
    // nothing can tell why.
    RowWriteResult result(std::int64_t rowid, const std::vector<StoredValue>& asRead);

    SqliteDb& db_;
    std::string table_;
    std::vector<std::string> columns_;
};

}  // namespace duvo
