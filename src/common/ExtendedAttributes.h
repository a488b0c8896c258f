#pragma once
// What a rewrite carries over from the old file to the new one besides its
// owner and permissions: the user's own extended attributes ("user.*") and
// the access list (a POSIX ACL, "system.posix_acl_access"), copied as the
// kernel keeps them. What the file system refuses is left out: the file is
// still written.

#include <filesystem>

namespace duvo {

// Gives the open file the "user." attributes of the file at the path. Before
// a chmod that may take away the writer's own permission to set them.
void copyUserAttributes(const std::filesystem::path& from, int to);

// Gives the open file the access list of the file at the path, or none where
// that has none (a list that the folder gives its new files goes). After any
// chmod, which would set the list's mask, and with it the group's
// permissions, from the mode.
void copyAccessList(const std::filesystem::path& from, int to);

}  // namespace duvo
