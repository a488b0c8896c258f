#pragma once
// A file rewritten whole, so that a crash or a full disk leaves the old file
// whole: the new content goes to a temporary file beside it, is flushed to
// disk and renamed over the old file. The new file keeps the old one's
// permissions, its access list and user attributes where the file system
// keeps them (see ExtendedAttributes.h), and its owner and group as far as
// the writer may give them. A file that the program may not write, or
// something else than a file in its place, is not replaced. As the rename
// puts a new file in place, other hard links to the old file keep the old
// content.
//
// A symbolic link in the file's place stays: the file that it leads to is
// rewritten, and the temporary files are beside that file. A link that leads
// nowhere (to no file, or round in a loop) is refused and left as it is. The
// links are followed once, at the start: a link changed meanwhile does not
// move the rewrite.
//
// The temporary file has no name while it is written, so that a rewrite killed
// meanwhile leaves nothing behind; just before the rename it is named
// ".<name>.<process id>.<n>.tmp". On a file system that keeps no unnamed files
// it has that name from the start, and where an unnamed one cannot be named
// (without /proc) the content is written again to one named from the start.
//
// The writer holds a lock on its temporary file until the rename. A named one
// that no process holds is the leftover of a rewrite that was killed; such
// leftovers of a file are removed before the file is rewritten, and whenever
// removeStaleTemporaries is asked to. No other file is ever touched.
//
// Failures write a line to the standard error stream: "Cannot open output
// file." when the file may not be replaced or no temporary file can be made,
// "Cannot write <file>: <reason>" when the writing failed.

#include <cstddef>
#include <filesystem>

namespace duvo {

// Writes "Cannot open output file." to the standard error stream: a file that
// may not be opened or replaced, as every file writer reports it.
void reportCannotOpenOutput();

// The file that a rewrite of the path writes: the path itself, or the file
// that its symbolic links lead to. Empty when they lead nowhere.
std::filesystem::path rewriteTarget(const std::filesystem::path& file);

// True when the file now holds the bytes.
bool rewriteFile(const std::filesystem::path& file, const char* data, std::size_t size);

// A fresh temporary file beside the file, named as the rewrites name theirs,
// created with the usual permissions and locked until it is closed, so that
// no cleaner of leftovers takes it meanwhile. Its descriptor, or -1 with errno
// set.
int createTemporary(const std::filesystem::path& file, std::filesystem::path& temporary);

// Removes the temporary files of earlier rewrites of the file that no running
// rewrite holds, where the rewrites put them: beside the file that its links
// lead to.
void removeStaleTemporaries(const std::filesystem::path& file);

}  // namespace duvo
