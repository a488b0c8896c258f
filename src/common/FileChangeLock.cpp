#include "common/FileChangeLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "common/FileDescriptor.h"
#include "common/FileRewrite.h"

namespace duvo {

namespace {

// Opened for writing, which a file system that locks over the network asks
// of an exclusive lock; a lock file that another user made (held, or left by
// a killed change) may only be read. Anything but a file in its place is
// refused; opened without waiting, as a FIFO would wait for a writer.
int openLockFile(const std::filesystem::path& lockFile) {
    constexpr int kFlags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | kFlags, 0666);
    if (fd < 0 && errno == EACCES) {
        fd = ::open(lockFile.c_str(), O_RDONLY | kFlags);
    }
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) {
            ::close(fd);
        }
        return -1;
    }
    // Readable for everyone, whatever the maker's mask: a lock file that a
    // killed change leaves must not keep the others who share the folder out.
    if (st.st_uid == ::geteuid() && (st.st_mode & 0444) != 0444) {
        ::fchmod(fd, (st.st_mode & 07777) | 0444);
    }
    return fd;
}

bool lockWaiting(int fd) {
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

}  // namespace

FileChangeLock::FileChangeLock(const std::filesystem::path& file) {
    std::filesystem::path target = rewriteTarget(file);
    if (target.empty()) {
        return;
    }
    lockFile_ = target.parent_path() / ("." + target.filename().string() + ".lock");
    // A holder removes its lock file before it lets go, so a waiter may get the
    // lock of a file that has no name any more while a newcomer locks a new
    // one: the waiter then tries again.
    for (;;) {
        int fd = openLockFile(lockFile_);
        if (fd < 0) {
            return;
        }
        if (!lockWaiting(fd)) {
            ::close(fd);
            return;
        }
        if (stillNamed(fd, lockFile_)) {
            fd_ = fd;
            return;
        }
        ::close(fd);
    }
}

FileChangeLock::~FileChangeLock() {
    if (fd_ >= 0) {
        ::unlink(lockFile_.c_str());
        ::close(fd_);
    }
}

}  // namespace duvo
