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

}  // namespace

bool FolderLock::take(const std::filesystem::path& folder, const std::string& name) {
    held_.reset();
    const std::filesystem::path file = folder / ("." + name + ".lock");
    // A file, not the folder itself: on NFS an exclusive lock needs a
    // descriptor open for writing, which a folder never has. The folder may
    // be a link (data kept on another disk); the lock file never is, so that
    // no start creates or locks a file elsewhere.
    FileDescriptor fd(::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        throw lockError(folder, file, errno);
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            return false;
        }
        throw lockError(folder, file, error);
    }
    held_.emplace(std::move(fd));
    return true;
}

}  // namespace duvo
