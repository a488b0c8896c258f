#include "shell/FirstStart.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "common/ErrorCause.h"
#include "common/FileChangeLock.h"
#include "common/FileDescriptor.h"
#include "common/FileRewrite.h"
#include "common/InstallFolder.h"
#include "common/NewFile.h"
#include "db/DatabaseErrors.h"
#include "db/DefaultTables.h"
#include "shell/DefaultFiles.h"

namespace duvo {

namespace {

namespace fs = std::filesystem;

// What could not be done to which path, and why.
class FileFailure : public InstallError {
public:
    FileFailure(const std::string& action, const fs::path& path, int error)
        : InstallError(action + " \"" + path.string() + "\": " + errorCause(error)), error_(error) {}
    int error() const { return error_; }

private:
    int error_;
};

constexpr const char* kCannotUse = "Nie można użyć folderu";
constexpr const char* kCannotMake = "Nie można utworzyć folderu";
constexpr const char* kCannotWrite = "Nie można zapisać pliku";
constexpr const char* kCannotSync = "Nie można zapisać na dysku";
constexpr int kStagingAttempts = 100;

bool isFolder(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// True for a folder or a link to one, false when nothing has the name (or a
// folder above it is missing). Anything else there is refused.
bool existingFolder(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) {
            throw FileFailure(kCannotUse, path, ENOTDIR);
        }
        return true;
    }
    const int error = errno;
    if (error != ENOENT && error != ENOTDIR) {
        throw FileFailure(kCannotUse, path, error);
    }
    if (::lstat(path.c_str(), &st) == 0) {
        throw FileFailure(kCannotUse, path, ENOTDIR);  // a link that leads nowhere
    }
    return false;
}

bool missing(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

// One folder; one that exists already (or a link to one) is fine.
void makeFolder(const fs::path& folder) {
    if (::mkdir(folder.c_str(), 0777) == 0) {
        return;
    }
    const int error = errno;
    if (error != EEXIST || !isFolder(folder)) {
        throw FileFailure(kCannotMake, folder, error);
    }
}

void makeFolders(const fs::path& folder) {
    if (folder.empty() || isFolder(folder)) {
        return;
    }
    if (folder.parent_path() != folder) {
        makeFolders(folder.parent_path());
    }
    makeFolder(folder);
}

void sync(const fs::path& path) {
    if (int error = syncToDisk(path)) {
        throw FileFailure(kCannotSync, path, error);
    }
}

void writeStaged(const fs::path& file, const std::string& bytes) {
    if (int error = writeNewFile(file, bytes)) {
        throw FileFailure(kCannotWrite, file, error);
    }
}

// A file that appeared meanwhile under the name wins.
void writeNew(const fs::path& file, const std::string& bytes) {
    if (int error = createWholeFile(file, bytes); error != 0 && error != EEXIST) {
        throw FileFailure(kCannotWrite, file, error);
    }
}

std::string readWhole(const fs::path& file) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    std::string bytes;
    char buffer[65536];
    ssize_t n = 0;
    while (fd.get() >= 0 && (n = ::read(fd.get(), buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    if (fd.get() < 0 || n < 0) {
        throw FileFailure("Nie można odczytać pliku", file, errno);
    }
    return bytes;
}

// A move that leaves in place whatever has the new name; false then.
bool moveUnlessTaken(const fs::path& from, const fs::path& to) {
    const int error = renameUnlessTaken(from, to);
    if (error == 0) {
        return true;
    }
    if (!missing(to)) {
        return false;
    }
    throw FileFailure("Nie można przenieść folderu", from, error);
}

// "<install folder>.install-<process id>.<attempt>", or as older starts named
// them without the attempt.
std::string stagingPrefix(const fs::path& installFolder) {
    return installFolder.filename().string() + ".install-";
}

bool isStagingName(const std::string& name, const std::string& prefix) {
    if (!name.starts_with(prefix)) {
        return false;
    }
    const std::string rest = name.substr(prefix.size());
    const std::size_t dot = rest.find('.');
    const auto digits = [](const std::string& s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    return dot == std::string::npos ? digits(rest)
                                    : digits(rest.substr(0, dot)) && digits(rest.substr(dot + 1));
}

// The folder opened and locked; an empty descriptor when the lock is held by
// another start, the folder is gone, or the file system keeps no locks.
FileDescriptor lockedFolder(const fs::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0 || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 || !stillNamed(fd.get(), folder)) {
        return FileDescriptor(-1);
    }
    return fd;
}

// The staging folders that no running start holds: leftovers of starts killed
// halfway.
void removeStaleStaging(const fs::path& installFolder) {
    const std::string prefix = stagingPrefix(installFolder);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(installFolder.parent_path(), ec)) {
        if (!isStagingName(entry.path().filename().string(), prefix)) {
            continue;
        }
        FileDescriptor lock = lockedFolder(entry.path());
        if (lock.get() >= 0) {
            fs::remove_all(entry.path(), ec);
        }
    }
}

// A fresh folder beside the install folder, opened and locked. Another start
// may take a new folder for a leftover before it is locked; each attempt has
// a name of its own.
FileDescriptor makeLockedStaging(const fs::path& installFolder, fs::path& staging) {
    static unsigned attempt = 0;
    const std::string base = stagingPrefix(installFolder) + std::to_string(::getpid()) + ".";
    for (int tries = 0; tries < kStagingAttempts; ++tries) {
        staging = installFolder.parent_path() / (base + std::to_string(attempt++));
        if (::mkdir(staging.c_str(), 0777) != 0) {
            if (errno == EEXIST) {
                continue;
            }
            throw FileFailure(kCannotMake, staging, errno);
        }
        FileDescriptor lock(::open(staging.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (lock.get() < 0 && errno == ENOENT) {
            continue;
        }
        if (lock.get() < 0 || ::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
            if (lock.get() >= 0 && errno == EWOULDBLOCK) {
                continue;  // being taken away
            }
            ::rmdir(staging.c_str());
            break;
        }
        if (stillNamed(lock.get(), staging)) {
            return lock;
        }
    }
    throw InstallError("Nie można zablokować folderu \"" + staging.string() + "\"");
}

// A staging folder, locked while this start uses it, so that a start killed
// halfway leaves one that no process holds; removed when it goes unless it
// was moved into place.
class Staging {
public:
    explicit Staging(const fs::path& installFolder) : lock_(makeLockedStaging(installFolder, path_)) {}
    ~Staging() {
        if (!moved_) {
            std::error_code ec;
            fs::remove_all(path_, ec);
        }
    }
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

    const fs::path& path() const { return path_; }

    // False when something took the install folder's name meanwhile.
    bool moveTo(const fs::path& installFolder) {
        moved_ = moveUnlessTaken(path_, installFolder);
        return moved_;
    }

private:
    fs::path path_;
    FileDescriptor lock_;
    bool moved_ = false;
};

// The reference tables of an install folder. The table engine gives no
// system error, and its message names the staging folder, which is gone by
// the time the person reads it.
void makeTables(const fs::path& folder) {
    try {
        installDefaultTables(folder);
    } catch (const EDatabaseError&) {
        throw InstallError("nie można utworzyć tabeli");
    }
}

std::string cannotPrepare(const fs::path& installFolder) {
    return "Nie można przygotować folderu programu \"" + installFolder.string() + "\": ";
}

// Every default, as a first start installs them.
void fill(const fs::path& folder) {
    for (const fs::path& sub : defaultFolders()) {
        makeFolder(folder / sub);
    }
    for (const DefaultFile& file : defaultFiles()) {
        if (file.bytes) {
            writeStaged(folder / file.relative, file.bytes());
        }
    }
    makeTables(folder);
}

// A first start: the defaults built in a staging folder, flushed to disk and
// renamed into place, then the parent folder flushed so that the rename
// lasts. False when something took the install folder's name meanwhile.
bool installWhole(const fs::path& installFolder) {
    makeFolders(installFolder.parent_path());
    try {
        Staging staging(installFolder);
        fill(staging.path());
        if (int error = syncFileSystem(staging.path())) {
            throw FileFailure(kCannotSync, staging.path(), error);
        }
        if (!staging.moveTo(installFolder)) {
            return false;
        }
    } catch (const FileFailure& e) {
        throw InstallError(cannotPrepare(installFolder) + errorCause(e.error()));
    } catch (const std::exception& e) {
        throw InstallError(cannotPrepare(installFolder) + e.what());
    }
    syncToDisk(installFolder.parent_path());
    return true;
}

// Where a put-back builds the reference tables: a staging folder in the
// tables folder itself ("Tabele/Tabele.install-<pid>.<n>"), so that whoever may
// put a table back may build it, whatever the folders above allow.
fs::path tableStagingPlace(const fs::path& installFolder) {
    return tablesFolder(installFolder) / tablesFolder({}).filename();
}

// The reference tables as the table engine makes them, made once in a staging
// folder when the first of them is asked for.
class TableBytes {
public:
    explicit TableBytes(const fs::path& installFolder) : installFolder_(installFolder) {}

    std::string bytes(const fs::path& relative) {
        if (!staging_) {
            staging_.emplace(tableStagingPlace(installFolder_));
            try {
                makeTables(staging_->path());
            } catch (...) {
                staging_.reset();  // the next table tries afresh
                throw;
            }
        }
        return readWhole(staging_->path() / relative);
    }

private:
    fs::path installFolder_;
    std::optional<Staging> staging_;
};

// Every default folder is looked at before anything is written, so that one
// that is not a folder stops the start with nothing written. A default that
// cannot be put back is reported and the others still come back: the program
// runs without it, as it did before it went missing.
std::vector<std::string> putBackMissing(const fs::path& installFolder) {
    std::vector<fs::path> folders;
    if (!existingFolder(installFolder)) {
        folders.push_back(installFolder);
    }
    for (const fs::path& sub : defaultFolders()) {
        if (!existingFolder(installFolder / sub)) {
            folders.push_back(installFolder / sub);
        }
    }
    std::vector<const DefaultFile*> files;
    for (const DefaultFile& file : defaultFiles()) {
        if (missing(installFolder / file.relative)) {
            files.push_back(&file);
        }
    }

    std::vector<std::string> failures;
    // Each failure as a sentence of its own, about the default it concerns.
    const auto attempt = [&](const fs::path& item, const char* action, const auto& body) {
        try {
            body();
        } catch (const FileFailure& e) {
            failures.push_back(std::string(action) + " \"" + item.string() + "\": " + errorCause(e.error()) +
                               ".");
        } catch (const std::exception& e) {
            failures.push_back(std::string(action) + " \"" + item.string() + "\": " + e.what() + ".");
        }
    };
    std::set<fs::path> changed;
    for (const fs::path& folder : folders) {
        if (folder != installFolder && !isFolder(folder.parent_path())) {
            continue;  // its folder's failure is reported already
        }
        attempt(folder, kCannotMake, [&] {
            makeFolder(folder);
            changed.insert(folder.parent_path());
        });
    }
    removeStaleStaging(tableStagingPlace(installFolder));
    TableBytes tables(installFolder);
    for (const DefaultFile* file : files) {
        const fs::path target = installFolder / file->relative;
        if (!isFolder(target.parent_path())) {
            continue;  // its folder's failure is reported already
        }
        attempt(target, kCannotWrite, [&] {
            // A change of the file by another program (a catalogue shared
            // through a link) is waited for: what it writes meanwhile is kept,
            // and it never replaces the file put back with its own image of a
            // missing file.
            FileChangeLock lock(target);
            // What a put-back killed halfway left beside it, where a file system keeps no unnamed files.
            removeStaleTemporaries(target);
            writeNew(target, file->bytes ? file->bytes() : tables.bytes(file->relative));
            changed.insert(target.parent_path());
        });
    }
    for (const fs::path& folder : changed) {
        attempt(folder, kCannotSync, [&] { sync(folder); });
    }
    return failures;
}

}  // namespace

std::vector<std::string> installDefaults(const fs::path& installFolder) {
    if (installFolder.empty()) {
        throw InstallError("Nie można ustalić folderu programu: nie znaleziono folderu domowego użytkownika");
    }
    const bool exists = existingFolder(installFolder);
    removeStaleStaging(installFolder);
    if (!exists && installWhole(installFolder)) {
        return {};
    }
    return putBackMissing(installFolder);
}

}  // namespace duvo
