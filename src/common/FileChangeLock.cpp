#include "common/FileChangeLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "common/FileDescriptor.h"
#include "common/FileRewrite.h"

namespace duvo {

namespace {

// Opened for writing, which a file system that locks over the network asks
// of an exclusive lock; a lock file that another user made (held, or left by
// a killed change) may only be read.
int openLockFile(const std::filesystem::path& lockFile) {
    constexpr int kFlags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW;
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | kFlags, 0666);
    return fd >= 0 || errno != EACCES ? fd : ::open(lockFile.c_str(), O_RDONLY | kFlags);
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
