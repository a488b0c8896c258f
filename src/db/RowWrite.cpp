#include "db/RowWrite.h"

namespace duvo {

RowWriter::RowWriter(SqliteDb& db, std::string table, std::vector<std::string> columns)
    : db_(db), table_(std::move(table)), columns_(std::move(columns)) {}

std::string RowWriter::rowAsRead(int first) const {
    std::string sql = " WHERE rowid = ?" + std::to_string(first);
    for (size_t i = 0; i < columns_.size(); ++i) {
        sql += " AND +" + columns_[i] + " IS ?" + std::to_string(first + 1 + static_cast<int>(i)) +
               " COLLATE BINARY";
    }
    return sql;
}

void RowWriter::bindRow(SqliteStatement& statement, int first, std::int64_t rowid,
                        const std::vector<StoredValue>& asRead) const {
    statement.bind(first, rowid);
    for (size_t i = 0; i < asRead.size(); ++i) {
        statement.bind(first + 1 + static_cast<int>(i), asRead[i]);
    }
}

bool RowWriter::holdsRow(std::int64_t rowid, const std::vector<StoredValue>& asRead) {
    SqliteStatement select = db_.prepare("SELECT 1 FROM " + table_ + rowAsRead(1));
    bindRow(select, 1, rowid, asRead);
    return select.step();
}

RowWriteResult RowWriter::result(std::int64_t rowid, const std::vector<StoredValue>& asRead) {
    if (db_.changes() == 0) {
        return holdsRow(rowid, asRead) ? RowWriteResult::ignoredByTable : RowWriteResult::changedElsewhere;
    }
    return RowWriteResult::done;
}

RowWriteResult RowWriter::update(std::int64_t rowid, const std::vector<StoredValue>& asRead,
                                 const std::vector<std::pair<int, StoredValue>>& changes) {
    std::string sql = "UPDATE " + table_ + " SET ";
    for (size_t i = 0; i < changes.size(); ++i) {
        sql += (i ? ", " : "") + columns_[static_cast<size_t>(changes[i].first)] + " = ?" +
               std::to_string(i + 1);
    }
    const int first = static_cast<int>(changes.size()) + 1;
    sql += rowAsRead(first);
    {
        SqliteStatement statement = db_.prepare(sql);
        for (size_t i = 0; i < changes.size(); ++i) {
            statement.bind(static_cast<int>(i) + 1, changes[i].second);
        }
        bindRow(statement, first, rowid, asRead);
        statement.step();
    }
    return result(rowid, asRead);
}

RowWriteResult RowWriter::remove(std::int64_t rowid, const std::vector<StoredValue>& asRead) {
    {
        SqliteStatement statement = db_.prepare("DELETE FROM " + table_ + rowAsRead(1));
        bindRow(statement, 1, rowid, asRead);
        statement.step();
    }
    return result(rowid, asRead);
}

std::optional<std::int64_t> RowWriter::insert(const std::vector<StoredValue>& values) {
    std::string names;
    std::string places;
    for (size_t i = 0; i < columns_.size(); ++i) {
        names += (i ? ", " : "") + columns_[i];
        places += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    SqliteStatement insert =
        db_.prepare("INSERT INTO " + table_ + " (" + names + ") VALUES (" + places + ")");
    for (size_t i = 0; i < values.size(); ++i) {
        insert.bind(static_cast<int>(i) + 1, values[i]);
    }
    insert.step();
    if (db_.changes() == 0) {
        return std::nullopt;
    }
    return db_.lastInsertRowid();
}

}  // namespace duvo
