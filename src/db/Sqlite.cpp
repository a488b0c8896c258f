#include "db/Sqlite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "db/DatabaseErrors.h"

namespace duvo {

namespace {

// Another program (an editor of the table file) may hold a lock for a moment.
constexpr int kBusyTimeoutMs = 1000;

[[noreturn]] void fail(sqlite3* db) {
    throw EDatabaseError(db ? sqlite3_errmsg(db) : "out of memory");
}

std::string besideName(const std::filesystem::path& file, const char* suffix) {
    return file.string() + suffix;
}

// The log beside the name, when it holds anything. Its header stays as it is
// while frames are added and is written anew when the log begins again, so
// frames that the old file's program goes on adding leave the stamp as it was.
std::optional<LogStamp> stampOfLog(const std::filesystem::path& file) {
    const std::string name = besideName(file, "-wal");
    struct stat log {};
    if (::stat(name.c_str(), &log) != 0 || log.st_size == 0) {
        return std::nullopt;
    }
    LogStamp stamp{log.st_dev, log.st_ino, {}};
    // A log this user may not read is told by the file alone.
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        const ssize_t read = ::pread(fd, stamp.header.data(), stamp.header.size(), 0);
        ::close(fd);
        if (read >= 0 && static_cast<size_t>(read) < stamp.header.size()) {
            return std::nullopt;
        }
    }
    return stamp;
}

// The path as SQLite names the file's log: past every link.
std::filesystem::path followingLinks(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path followed = std::filesystem::canonical(file, ec);
    return ec ? file : followed;
}

// The file as a URI that SQLite reads without the log beside it, taking no
// lock and writing nothing. The authority is left empty, so that a path
// beginning with two slashes is not taken for one.
std::string withoutLog(const std::filesystem::path& file) {
    static const char hex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            std::strchr("/-._~", c)) {
            uri += static_cast<char>(c);
        } else {
            uri += {'%', hex[c >> 4], hex[c & 0xF]};
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, const std::string& sql) : db_(db) {
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
        fail(db_);
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt_);
}

void SqliteStatement::bind(int index, const FieldValue& value) {
    bind(index, storedAs(value));
}

void SqliteStatement::bind(int index, const StoredValue& value) {
    int rc = SQLITE_OK;
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        rc = sqlite3_bind_int64(stmt_, index, *whole);
    } else if (const auto* real = std::get_if<double>(&value)) {
        rc = sqlite3_bind_double(stmt_, index, *real);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        rc = sqlite3_bind_text(stmt_, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else if (const auto* units = std::get_if<SqliteUtf16>(&value)) {
        // SQLite takes a byte-order mark off the front of a UTF-16 text it is
        // given; one of our own goes first, so that a text that begins with
        // U+FEFF (or U+FFFE) keeps it.
        const char16_t mark = 0xFEFF;
        std::string marked(reinterpret_cast<const char*>(&mark), sizeof mark);
        marked += units->bytes;
        rc = sqlite3_bind_text16(stmt_, index, marked.data(), static_cast<int>(marked.size()),
                                 SQLITE_TRANSIENT);
    } else if (const auto* blob = std::get_if<SqliteBlob>(&value)) {
        rc = sqlite3_bind_blob(stmt_, index, blob->bytes.data(), static_cast<int>(blob->bytes.size()),
                               SQLITE_TRANSIENT);
    } else {
        rc = sqlite3_bind_null(stmt_, index);
    }
    if (rc != SQLITE_OK) {
        fail(db_);
    }
}

void SqliteStatement::bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) {
        fail(db_);
    }
}

bool SqliteStatement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    // The statement's own message: step reports the constraint that failed.
    std::string message = sqlite3_errmsg(db_);
    sqlite3_reset(stmt_);
    throw EDatabaseError(message);
}

bool SqliteStatement::columnIsNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

bool SqliteStatement::columnIsNumber(int column) const {
    int type = sqlite3_column_type(stmt_, column);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

std::string SqliteStatement::columnText(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    int size = sqlite3_column_bytes(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

X SqliteStatement::columnNumber(int column) const {
    if (sqlite3_column_type(stmt_, column) == SQLITE_INTEGER) {
        return static_cast<X>(sqlite3_column_int64(stmt_, column));
    }
    return static_cast<X>(sqlite3_column_double(stmt_, column));
}

std::int64_t SqliteStatement::columnInt64(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

StoredValue SqliteStatement::columnStored(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(stmt_, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt_, column);
        case SQLITE_TEXT:
            if (fileInUtf16()) {
                const void* units = sqlite3_column_text16(stmt_, column);
                int size = sqlite3_column_bytes16(stmt_, column);
                return SqliteUtf16{
                    units ? std::string(static_cast<const char*>(units), static_cast<size_t>(size))
                          : std::string()};
            }
            return columnText(column);
        case SQLITE_BLOB: {
            const void* bytes = sqlite3_column_blob(stmt_, column);
            int size = sqlite3_column_bytes(stmt_, column);
            return SqliteBlob{bytes ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(size))
                                    : std::string()};
        }
        default:
            return std::monostate{};
    }
}

bool SqliteStatement::fileInUtf16() const {
    if (!fileInUtf16_) {
        SqliteStatement encoding(db_, "PRAGMA encoding");
        fileInUtf16_ = encoding.step() && encoding.columnText(0) != "UTF-8";
    }
    return *fileInUtf16_;
}

SqliteDb::SqliteDb(const std::filesystem::path& file, bool create, std::optional<LogStamp> leftLog)
    : file_(file) {
    std::string name = file.string();
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    if (leftLog) {
        const std::filesystem::path followed = followingLinks(file);
        if (stampOfLog(followed) == leftLog) {
            leftLog_ = leftLog;
            name = withoutLog(followed);
            flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        }
    }
    if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw EDatabaseError(message);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // The connection opened the file just now, so this is the file it holds.
    struct stat opened {};
    if (::stat(file_.c_str(), &opened) == 0) {
        device_ = opened.st_dev;
        inode_ = opened.st_ino;
    }
}

SqliteDb::~SqliteDb() {
    // SQLite closes a file that was renamed over without writing its log
    // into it and leaves the log beside the name, where the next connection
    // would take it for the new file's.
    if (fileReplaced()) {
        checkpointLog();
    }
    sqlite3_close(db_);
}

void SqliteDb::exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw EDatabaseError(message);
    }
}

SqliteStatement SqliteDb::prepare(const std::string& sql) {
    return SqliteStatement(db_, sql);
}

std::int64_t SqliteDb::lastInsertRowid() const {
    return sqlite3_last_insert_rowid(db_);
}

int SqliteDb::changes() const {
    return sqlite3_changes(db_);
}

bool SqliteDb::fileReplaced() const {
    struct stat now {};
    return ::stat(file_.c_str(), &now) != 0 || now.st_dev != device_ || now.st_ino != inode_;
}

int SqliteDb::checkpointLog() {
    return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

bool SqliteDb::inWalMode() {
    SqliteStatement mode(db_, "PRAGMA journal_mode");
    return mode.step() && mode.columnText(0) == "wal";
}

// SQLite's own name of the file, past every link: its log lies beside that.
std::filesystem::path SqliteDb::logBase() const {
    return sqlite3_db_filename(db_, "main");
}

bool SqliteDb::mayWriteLog() {
    return sqlite3_db_readonly(db_, "main") == 0 &&
           ::access(besideName(logBase(), "-wal").c_str(), W_OK) == 0 &&
           ::access(besideName(logBase(), "-shm").c_str(), W_OK) == 0;
}

std::optional<LogStamp> SqliteDb::finishLog() {
    if (leftLog_) {
        return leftLog_;
    }
    if (!inWalMode()) {
        return std::nullopt;
    }
    // Writing the log out writes the file and the log; one that this
    // connection may not write is left to whoever may (the program of the
    // user it belongs to), and the new file is read without it.
    if (!mayWriteLog()) {
        return stampOfLog(logBase());
    }
    // The connection that follows, to the new file, uses the log beside the
    // name too; another copy of this program that still holds this file
    // would write the log out at its own refresh or close, taking the rows
    // posted into the new file with it. So only the last connection to this
    // file goes on; in WAL mode each one holds a shared lock on the file, and
    // the last can lock it whole.
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file->pMethods) {
        fail(db_);
    }
    int rc = file->pMethods->xLock(file, SQLITE_LOCK_EXCLUSIVE);
    if (rc == SQLITE_OK) {
        rc = checkpointLog();
    }
    file->pMethods->xUnlock(file, SQLITE_LOCK_SHARED);
    if (rc != SQLITE_OK) {
        throw EDatabaseError(sqlite3_errstr(rc));
    }
    return std::nullopt;
}

SqliteWriteTransaction::SqliteWriteTransaction(SqliteDb& db) : db_(db) {
    db_.exec("BEGIN IMMEDIATE");
}

SqliteWriteTransaction::~SqliteWriteTransaction() {
    if (open_) {
        try {
            db_.exec("ROLLBACK");
        } catch (...) {
            // A failed statement may have ended the transaction already.
        }
    }
}

void SqliteWriteTransaction::commit() {
    db_.exec("COMMIT");
    open_ = false;
}

std::string quoteIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

}  // namespace duvo
