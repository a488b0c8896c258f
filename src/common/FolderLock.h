#pragma once
// One program per data folder: an exclusive lock on a file inside the folder.
// Every start that reaches the folder meets the same file, by whatever path
// and whatever its environment says; the lock goes with its holder or with
// the process.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/FileDescriptor.h"

namespace duvo {

// The lock could not be taken for a reason other than another holder; the
// message names the folder and the cause.
class FolderLockError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FolderLock {
public:
    // Lets go of the lock held so far, then takes the lock named `name` of
    // `folder`, on its file "<folder>/.<name>.lock". False when another
    // holder has it; FolderLockError when it cannot be taken for any other
    // reason, a lock file that is a symbolic link among them. A lock file
    // that this user may only read (another user's start left it) is locked
    // through a descriptor open for reading.
    bool take(const std::filesystem::path& folder, const std::string& name);

private:
    std::optional<FileDescriptor> held_;
};

}  // namespace duvo
