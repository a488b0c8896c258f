#pragma once
// An open file descriptor, closed when it goes.

#include <unistd.h>

#include <cstddef>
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

// Writes every byte, going on after interruptions and short writes. False,
// with errno set, when a write fails (ENOSPC when the disk takes no more).
bool writeAll(int fd, const char* data, std::size_t size);

// True while the path still names the open file (it was not removed or
// replaced since it was opened).
bool stillNamed(int fd, const std::filesystem::path& path);

}  // namespace duvo
