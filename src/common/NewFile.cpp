#include "common/NewFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "common/FileDescriptor.h"

namespace duvo {

namespace {

constexpr int kNameAttempts = 100;

bool writeAndSync(int fd, std::string_view bytes) {
    return writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.parent_path().empty() ? "." : file.parent_path();
}

// Where unnamed files are kept: written unnamed, then linked under the name.
int createThroughUnnamed(int fd, const std::filesystem::path& file, std::string_view bytes) {
    if (!writeAndSync(fd, bytes)) {
        return errno;
    }
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, file.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// Elsewhere: a named temporary file, locked against the cleaners of rewrites'
// leftovers, linked under the name and then removed.
int createThroughNamed(const std::filesystem::path& file, std::string_view bytes) {
    static unsigned counter = 0;
    const std::string prefix = "." + file.filename().string() + "." + std::to_string(::getpid()) + ".";
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::filesystem::path temporary =
            folderOf(file) / (prefix + std::to_string(counter++) + ".tmp");
        FileDescriptor fd(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
        if (fd.get() < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return errno;
        }
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 && !stillNamed(fd.get(), temporary)) {
            continue;  // a cleaner took it before it was locked
        }
        int error = writeAndSync(fd.get(), bytes) && ::link(temporary.c_str(), file.c_str()) == 0 ? 0 : errno;
        ::unlink(temporary.c_str());
        return error;
    }
    return EAGAIN;
}

}  // namespace

int createWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    FileDescriptor unnamed(::open(folderOf(file).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    return unnamed.get() >= 0 ? createThroughUnnamed(unnamed.get(), file, bytes)
                              : createThroughNamed(file, bytes);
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
