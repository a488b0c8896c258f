#include "support/FileCalls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

duvo::test::FileCallHooks* watching = nullptr;

}  // namespace

extern "C" int flock(int fd, int operation) noexcept {
    if (watching && watching->beforeFlock) {
        watching->beforeFlock(fd);
    }
    return static_cast<int>(::syscall(SYS_flock, fd, operation));
}

extern "C" int fsync(int fd) {
    int result = static_cast<int>(::syscall(SYS_fsync, fd));
    if (result == 0 && watching && watching->afterFsync) {
        watching->afterFsync(fd);
    }
    return result;
}

extern "C" int syncfs(int fd) noexcept {
    int result = static_cast<int>(::syscall(SYS_syncfs, fd));
    if (result == 0 && watching && watching->afterSyncfs) {
        watching->afterSyncfs(fd);
    }
    return result;
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned int flags) noexcept {
    if (watching && watching->beforeRename) {
        watching->beforeRename(from, to);
    }
    return static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

namespace duvo::test {

WatchedFileCalls::WatchedFileCalls(FileCallHooks hooks) {
    if (watching) {
        throw std::logic_error("the file calls are watched already");
    }
    watching = new FileCallHooks(std::move(hooks));
}

WatchedFileCalls::~WatchedFileCalls() {
    delete std::exchange(watching, nullptr);
}

std::filesystem::path pathOf(int fd) {
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd));
}

}  // namespace duvo::test
