#pragma once
// A thin owner of an SQLite connection and its statements. Every failure is an
// EDatabaseError with SQLite's own message.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "common/Precision.h"
#include "db/FieldValue.h"
#include "db/StoredValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace duvo {

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const std::string& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1. A number goes in as a double, NULL as NULL.
    void bind(int index, const FieldValue& value);
    void bind(int index, const StoredValue& value);
    void bind(int index, std::int64_t value);

    // True while a row is there to read.
    bool step();

    bool columnIsNull(int column) const;
    bool columnIsNumber(int column) const;
    std::string columnText(int column) const;
    X columnNumber(int column) const;
    std::int64_t columnInt64(int column) const;
    // Read before any other column call on the same column, which may convert
    // it. A text of a UTF-16 file is read as its 16-bit units, which UTF-8
    // would not give back as they are.
    StoredValue columnStored(int column) const;

private:
    bool fileInUtf16() const;

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    mutable std::optional<bool> fileInUtf16_;
};

// The log (-wal) beside a file's name as it was left: which file it is and
// its header, so that a later look tells whether it was emptied or begun anew
// since (by a program of the file put in its place).
struct LogStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::array<unsigned char, 32> header{};

    bool operator==(const LogStamp&) const = default;
};

class SqliteDb {
public:
    // An existing file, opened for reading and writing; `create` makes it when
    // missing. `leftLog` is a log that an earlier file left beside the name
    // (finishLog): while it lies there, not emptied nor begun anew, SQLite
    // would take it for this file's, so the file is read without it, as it is
    // on disk, and only read.
    SqliteDb(const std::filesystem::path& file, bool create, std::optional<LogStamp> leftLog = std::nullopt);
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    void exec(const std::string& sql);
    SqliteStatement prepare(const std::string& sql);
    std::int64_t lastInsertRowid() const;
    int changes() const;
    // The file at the path is no longer the one this connection opened: it
    // was renamed over, moved away or deleted.
    bool fileReplaced() const;
    // This connection reads the file without the log beside its name (see
    // the constructor): it shows the file as it was when opened, so a later
    // read needs a new connection.
    bool readsWithoutLog() const { return leftLog_.has_value(); }
    // Writes the log of a file in WAL mode (-wal) into the file this
    // connection opened and empties it; fails while another connection (of
    // another program, or of another copy of this one) holds that file.
    // A connection that cannot write the file or the log (another user's, or
    // read-only) leaves a log that holds anything as it is, and gives its
    // stamp for the connection to the file put in place of this one; so does
    // a connection that reads without the log. Nothing for a file in rollback
    // mode.
    std::optional<LogStamp> finishLog();

private:
    std::filesystem::path logBase() const;
    bool mayWriteLog();
    bool inWalMode();
    int checkpointLog();

    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    std::uint64_t device_ = 0;
    std::uint64_t inode_ = 0;
    std::optional<LogStamp> leftLog_;
};

// BEGIN IMMEDIATE: no other connection writes until commit(); rolled back
// when left without it.
class SqliteWriteTransaction {
public:
    explicit SqliteWriteTransaction(SqliteDb& db);
    ~SqliteWriteTransaction();
    SqliteWriteTransaction(const SqliteWriteTransaction&) = delete;
    SqliteWriteTransaction& operator=(const SqliteWriteTransaction&) = delete;

    void commit();

private:
    SqliteDb& db_;
    bool open_ = true;
};

// A name as an SQL identifier: "Wsp. Fl" -> "\"Wsp. Fl\"".
std::string quoteIdentifier(const std::string& name);

}  // namespace duvo
