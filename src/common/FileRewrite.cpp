#include "common/FileRewrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "common/ExtendedAttributes.h"
#include "common/FileDescriptor.h"

namespace duvo {

namespace {

void reportFailure(const std::filesystem::path& file, int error) {
    std::fprintf(stderr, "Cannot write %s: %s\n", file.c_str(), std::strerror(error));
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.parent_path().empty() ? "." : file.parent_path();
}

std::string temporaryPrefix(const std::filesystem::path& file) {
    return "." + file.filename().string() + ".";
}

bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "<prefix><process id>.<n>.tmp", as createTemporary names them.
bool isTemporaryName(std::string_view name, std::string_view prefix) {
    constexpr std::string_view suffix = ".tmp";
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix)) {
        return false;
    }
    std::string_view middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    std::size_t dot = middle.find('.');
    return dot != std::string_view::npos && allDigits(middle.substr(0, dot)) &&
           allDigits(middle.substr(dot + 1));
}

// A temporary file that no rewrite holds goes; one whose lock cannot be taken
// (a rewrite is running, or the file system keeps no locks) stays.
void removeIfStale(const std::filesystem::path& candidate) {
    FileDescriptor fd(::open(candidate.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 || !stillNamed(fd.get(), candidate)) {
        return;
    }
    ::unlink(candidate.c_str());
}

constexpr int kNameAttempts = 100;

// The next name of this process's temporary files of the file.
std::filesystem::path nextTemporaryName(const std::filesystem::path& file) {
    static unsigned counter = 0;
    return folderOf(file) /
           (temporaryPrefix(file) + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp");
}

}  // namespace

int createTemporary(const std::filesystem::path& file, std::filesystem::path& temporary) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary = nextTemporaryName(file);
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return -1;
        }
        bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if ((locked || errno != EWOULDBLOCK) && stillNamed(fd, temporary)) {
            return fd;
        }
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

namespace {

// Links the unnamed file under a temporary name, locked first, so that no
// cleaner takes it before the rename. A file system that keeps no locks
// leaves it unlocked, as createTemporary does.
bool nameTemporary(int fd, const std::filesystem::path& file, std::filesystem::path& temporary) {
    ::flock(fd, LOCK_EX | LOCK_NB);
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::filesystem::path name = nextTemporaryName(file);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporary = std::move(name);
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    errno = EEXIST;
    return false;
}

// Makes the rename itself survive a crash; the new file is in place already,
// so a failure here changes nothing for the caller.
void syncFolder(const std::filesystem::path& file) {
    int fd = ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The old file's owner where the writer may give it (root), else its group
// where the writer is a member: whoever could write the old file can write
// the new one. Where neither may be given, the writer's own ids stay.
void keepOwner(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
}

// The new content in the temporary file, flushed to disk, with the old
// file's owner, permissions, access list and user attributes.
bool fill(int fd, const std::filesystem::path& target, const struct stat* old, const char* data,
          std::size_t size) {
    if (old) {
        copyUserAttributes(target, fd);
        keepOwner(fd, *old);
        if (::fchmod(fd, old->st_mode & 07777) != 0) {
            return false;
        }
        copyAccessList(target, fd);
    }
    return writeAll(fd, data, size) && ::fsync(fd) == 0;
}

void removeStaleBeside(const std::filesystem::path& target) {
    std::string prefix = temporaryPrefix(target);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folderOf(target), ec)) {
        if (isTemporaryName(entry.path().filename().string(), prefix)) {
            removeIfStale(entry.path());
        }
    }
}

enum class Temporary { unnamed, named };

enum class Attempt { done, failed, unnamedUnavailable };

// One rewrite of the target through a temporary file of the given kind. An
// unnamed one gets its name once it holds the content. Where it cannot be
// made, or named for any reason but a clash of names (a file system that keeps
// no unnamed files, /proc not mounted), it is dropped and unavailable: the
// caller writes again through a named one.
Attempt rewriteThrough(Temporary kind, const std::filesystem::path& file, const std::filesystem::path& target,
                       const struct stat* old, const char* data, std::size_t size) {
    const bool unnamed = kind == Temporary::unnamed;
    std::filesystem::path temporary;
    FileDescriptor fd(unnamed ? ::open(folderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)
                              : createTemporary(target, temporary));
    if (fd.get() < 0) {
        if (unnamed) {
            return Attempt::unnamedUnavailable;
        }
        reportCannotOpenOutput();
        return Attempt::failed;
    }
    bool ok = fill(fd.get(), target, old, data, size);
    if (ok && unnamed && !nameTemporary(fd.get(), target, temporary)) {
        if (errno != EEXIST) {
            return Attempt::unnamedUnavailable;
        }
        ok = false;
    }
    int error = errno;
    // Renamed while still locked, so that no cleaner takes it meanwhile. The
    // descriptor's close cannot lose data any more: fsync has told.
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        if (!temporary.empty()) {
            ::unlink(temporary.c_str());
        }
        reportFailure(file, error);
        return Attempt::failed;
    }
    return Attempt::done;
}

}  // namespace

void reportCannotOpenOutput() {
    std::fputs("Cannot open output file.\n", stderr);
}

std::filesystem::path rewriteTarget(const std::filesystem::path& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        return file;
    }
    std::error_code ec;
    std::filesystem::path target = std::filesystem::canonical(file, ec);
    return ec ? std::filesystem::path() : target;
}

void removeStaleTemporaries(const std::filesystem::path& file) {
    std::filesystem::path target = rewriteTarget(file);
    if (!target.empty()) {
        removeStaleBeside(target);
    }
}

bool rewriteFile(const std::filesystem::path& file, const char* data, std::size_t size) {
    const std::filesystem::path target = rewriteTarget(file);
    if (target.empty()) {
        reportCannotOpenOutput();
        return false;
    }
    struct stat old {};
    bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        reportCannotOpenOutput();
        return false;
    }
    if (exists && (!S_ISREG(old.st_mode) || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)) {
        reportCannotOpenOutput();
        return false;
    }
    removeStaleBeside(target);

    const struct stat* mode = exists ? &old : nullptr;
    Attempt attempt = rewriteThrough(Temporary::unnamed, file, target, mode, data, size);
    if (attempt == Attempt::unnamedUnavailable) {
        attempt = rewriteThrough(Temporary::named, file, target, mode, data, size);
    }
    if (attempt != Attempt::done) {
        return false;
    }
    syncFolder(target);
    return true;
}

}  // namespace duvo
