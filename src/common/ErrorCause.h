#pragma once
// Why a file operation failed, in Polish, for the messages a person reads.

#include <string>

namespace duvo {

// The cause behind an errno value: a full disk, a missing permission, a
// read-only file system, symbolic links that lead round in a loop, or a file
// where a folder should be (EEXIST counts as that: it is a failure only where
// something else than a folder has the name). Any other error gives its
// number and the system's own text.
std::string errorCause(int error);

}  // namespace duvo
