#pragma once
// The program's own calls of flock, fsync, syncfs and renameat2, seen by a
// test. The test programs define these functions, so that the program's calls
// reach them; each tells the watching test, if any, and passes the call on to
// the kernel. Calls from shared libraries (SQLite, the C++ library) do not
// come here.

#include <filesystem>
#include <functional>

namespace duvo::test {

struct FileCallHooks {
    std::function<void(int fd)> beforeFlock;
    std::function<void(int fd)> afterFsync;   // a successful one
    std::function<void(int fd)> afterSyncfs;  // a successful one
    std::function<void(const char* from, const char* to)> beforeRename;
};

// While it lives, the calls go through its hooks. One at a time.
class WatchedFileCalls {
public:
    explicit WatchedFileCalls(FileCallHooks hooks);
    ~WatchedFileCalls();
    WatchedFileCalls(const WatchedFileCalls&) = delete;
    WatchedFileCalls& operator=(const WatchedFileCalls&) = delete;
};

// The path that an open descriptor names.
std::filesystem::path pathOf(int fd);

}  // namespace duvo::test
