#pragma once
// File-system faults for tests, made so that they also bite when the tests run
// as root, who may write any file.

#include <sys/resource.h>
#include <filesystem>
#include <functional>

namespace duvo::test {

// Runs the body as an ordinary user, who owns the folder and everything in it
// (as root: in a child process under the "nobody" ids; otherwise in place).
// Gives the body's result, or -1 when the child did not end normally.
int runAsOwnerOf(const std::filesystem::path& folder, const std::function<int()>& body);

// Runs the body in a child process that the kernel kills once a file it
// writes grows past the given size, as a program killed halfway through a
// write. True when the child ended so.
bool killedWhileWriting(rlim_t bytes, const std::function<void()>& body);

// While it lives, no file can grow past the given size: a write that would
// pass it fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

}  // namespace duvo::test
