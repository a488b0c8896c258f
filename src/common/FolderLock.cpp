#include "common/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace duvo {

namespace {

std::string cause(int error, const std::string& file) {
    switch (error) {
        case ELOOP:
            return "plik blokady \"" + file + "\" jest dowiązaniem symbolicznym";
        case EISDIR:
            return "w miejscu pliku blokady \"" + file + "\" jest folder";
        case EACCES:
        case EPERM:
            return "brak uprawnień do pliku blokady \"" + file + "\"";
        case EROFS:
            return "system plików jest tylko do odczytu";
        case ENOSPC:
        case EDQUOT:
            return "brak miejsca na dysku";
        case ENOENT:
            return "folder nie istnieje";
        case ENOTDIR:
            return "to nie jest folder";
        case ENOLCK:
        case EOPNOTSUPP:
        case EINVAL:
        case EBADF:
            return "system plików nie obsługuje blokad plików";
        default:
            return "błąd systemu nr " + std::to_string(error);
    }
}

FolderLockError lockError(const std::filesystem::path& folder, const std::filesystem::path& file, int error) {
    return FolderLockError("Nie można zablokować folderu programu \"" + folder.string() +
                           "\": " + cause(error, file.filename().string()));
}

// A file, not the folder itself: on NFS an exclusive lock needs a descriptor
// open for writing, which a folder never has. The folder may be a link (data
// kept on another disk); the lock file never is, so that no start creates or
// locks a file elsewhere. When the open for writing is refused, `refused` is
// its error and the file is opened for reading: a lock file that a start as
// another user (sudo -E) left, or one on a file system mounted read-only,
// which a local file system locks all the same.
// O_NONBLOCK: a FIFO in its place opens at once instead of waiting for a writer.
FileDescriptor openLockFile(const std::filesystem::path& file, int& refused) {
    constexpr int kFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        refused = errno;
        fd = ::open(file.c_str(), O_RDONLY | kFlags);
    }
    return FileDescriptor(fd);
}

}  // namespace

bool FolderLock::take(const std::filesystem::path& folder, const std::string& name) {
    held_.reset();
    const std::filesystem::path file = folder / ("." + name + ".lock");
    int refused = 0;
    FileDescriptor fd = openLockFile(file, refused);
    if (fd.get() < 0) {
        throw lockError(folder, file, refused != 0 ? refused : errno);
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            return false;
        }
        // NFS refuses the lock on a descriptor only for reading; the cause
        // the person can mend is the permission.
        throw lockError(folder, file, refused != 0 ? refused : error);
    }
    held_.emplace(std::move(fd));
    return true;
}

}  // namespace duvo
