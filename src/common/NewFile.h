#pragma once
// A new file that appears whole or not at all and never takes the place of
// one that exists. Its bytes go to a temporary file beside it and are flushed
// to disk; only then does the file get its name, which fails when something
// has that name already, so that a file that appeared meanwhile wins.
//
// The temporary file has no name where the file system allows it. Elsewhere,
// and where an unnamed one cannot be given the name (without /proc), it is
// named as a rewrite names its temporary files (see common/FileRewrite.h) and
// locked until it is gone, so that the leftover of a program killed meanwhile
// is removed as theirs are. It is linked under the name; where the file
// system keeps no hard links (FAT, exFAT), it is renamed to it instead (see
// renameUnlessTaken), which on some of them leans on the file's change lock
// (see common/FileChangeLock.h): the caller holds it.

#include <filesystem>
#include <string_view>

namespace duvo {

// 0 when the file was made; EEXIST when something has its name; else the errno
// of the failure. The folder's entry is not flushed: see syncToDisk.
int createWholeFile(const std::filesystem::path& file, std::string_view bytes);

// Renames without replacing what has the new name: 0, EEXIST when something
// has it, else the errno of the failure. Where the file system cannot refuse
// to replace, the name is looked at just before a plain rename, so only a
// lock that every writer of the name holds keeps out one that takes it in
// between.
int renameUnlessTaken(const std::filesystem::path& from, const std::filesystem::path& to);

// A new file written as it is, not flushed: for a folder that nothing uses
// before the whole file system is flushed (see syncFileSystem). 0 or the
// errno of the failure, EEXIST when something has the name.
int writeNewFile(const std::filesystem::path& file, std::string_view bytes);

// Flushes a file, or a folder's entries, to disk; 0 or the errno of the failure.
int syncToDisk(const std::filesystem::path& path);

// Flushes every file and folder on the file system that holds the path: one
// wait for many new files. 0 or the errno of the failure.
int syncFileSystem(const std::filesystem::path& path);

}  // namespace duvo
