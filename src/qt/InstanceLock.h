#pragma once
// The lock that lets one instance run: an exclusive lock on a file in the
// session's runtime folder, held until the process ends.

#include <filesystem>
#include <string>

namespace duvo {

// The folder of the lock files: $XDG_RUNTIME_DIR, else the temporary folder.
std::filesystem::path lockFolder();

// Takes the named lock for the rest of the process. False only when another
// process (or an earlier take in this one) holds it; a lock file that cannot
// be made counts as free, so the program still starts.
bool takeInstanceLock(const std::string& name);

}  // namespace duvo
