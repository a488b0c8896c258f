#pragma once
// An open file descriptor, closed when it goes.

#include <unistd.h>

#include <filesystem>
#include <utility>

namespace duvo {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }

private:
    int fd_;
};

// True while the path still names the open file (it was not removed or
// replaced since it was opened).
bool stillNamed(int fd, const std::filesystem::path& path);

}  // namespace duvo
