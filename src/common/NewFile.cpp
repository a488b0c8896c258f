#include "common/NewFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "common/FileDescriptor.h"
#include "common/FileRewrite.h"

namespace duvo {

namespace {

bool writeAndSync(int fd, std::string_view bytes) {
    return writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.parent_path().empty() ? "." : file.parent_path();
}

// Where unnamed files are kept: written unnamed, then linked under the name.
// A failed write or a clash of names is the answer; any other failure to link
// (/proc not mounted) is the errno of the link, and the caller writes again
// through a named file.
enum class Unnamed { answered, unnameable };

Unnamed createThroughUnnamed(int fd, const std::filesystem::path& file, std::string_view bytes, int& error) {
    if (!writeAndSync(fd, bytes)) {
        error = errno;
        return Unnamed::answered;
    }
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, file.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        error = 0;
        return Unnamed::answered;
    }
    error = errno;
    return error == EEXIST ? Unnamed::answered : Unnamed::unnameable;
}

// A file system without hard links (FAT, exFAT) refuses them so.
bool noHardLinks(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

// Elsewhere: a temporary file named and locked as a rewrite's, linked under
// the name and then removed; where links are refused, renamed to the name.
int createThroughNamed(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temporary;
    FileDescriptor fd(createTemporary(file, temporary));
    if (fd.get() < 0) {
        return errno;
    }
    if (!writeAndSync(fd.get(), bytes)) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return error;
    }
    int error = ::link(temporary.c_str(), file.c_str()) == 0 ? 0 : errno;
    if (noHardLinks(error)) {
        error = renameUnlessTaken(temporary, file);
        if (error == 0) {
            return 0;  // the temporary file has become the file
        }
    }
    ::unlink(temporary.c_str());
    return error;
}

// A file system that cannot refuse to replace (many FUSE ones) refuses the
// flag so; a kernel without the call does not know it.
bool noReplaceRefused(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

}  // namespace

int createWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    FileDescriptor unnamed(::open(folderOf(file).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    int error = 0;
    if (unnamed.get() >= 0 && createThroughUnnamed(unnamed.get(), file, bytes, error) == Unnamed::answered) {
        return error;
    }
    return createThroughNamed(file, bytes);
}

int renameUnlessTaken(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (!noReplaceRefused(errno)) {
        return errno;
    }
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        return EEXIST;
    }
    if (errno != ENOENT) {
        return errno;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int writeNewFile(const std::filesystem::path& file, std::string_view bytes) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        return errno;
    }
    int error = writeAll(fd, bytes.data(), bytes.size()) ? 0 : errno;
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

int syncToDisk(const std::filesystem::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0 ? 0 : errno;
}

int syncFileSystem(const std::filesystem::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    return fd.get() >= 0 && ::syncfs(fd.get()) == 0 ? 0 : errno;
}

}  // namespace duvo
