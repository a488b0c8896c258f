#pragma once
// A lock that a change of a file holds from its read of the file to its
// rewrite, so that a change that another program makes at the same moment
// waits instead of undoing it. The lock is on the file that a rewrite writes
// (see FileRewrite.h): data folders that share one file through links share
// its lock.
//
// It is an flock on ".<name>.lock" beside that file, which the holder makes
// and removes: the file itself cannot carry it, as each rewrite puts a new
// file in its place.

#include <filesystem>

namespace duvo {

class FileChangeLock {
public:
    // Waits while another change of the file holds the lock.
    explicit FileChangeLock(const std::filesystem::path& file);
    ~FileChangeLock();
    FileChangeLock(const FileChangeLock&) = delete;
    FileChangeLock& operator=(const FileChangeLock&) = delete;

    // False when the lock could not be taken: the file's links lead nowhere,
    // no lock file can be made beside it (then no rewrite can be made there
    // either), or something else than a file is in the lock file's place.
    bool held() const { return fd_ >= 0; }

private:
    std::filesystem::path lockFile_;
    int fd_ = -1;
};

}  // namespace duvo
