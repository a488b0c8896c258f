#pragma once
// The install folder at every start: a missing one is created with its
// folders and the defaults compiled into the program; in an existing one, each
// default that is missing is put back.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace duvo {

// The install folder could not be made or mended; the message says where and
// why.
class InstallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A missing install folder is built beside its place with Include/ (the sample
// catalogues), Tabele/ (the reference tables), Help/ (the help page and its
// pictures) and Zamowienie/ (empty), flushed to disk and renamed into place, so
// that a start that fails or a power cut halfway leaves nothing behind and the
// next start installs again. The staging folder is locked while it is built;
// those that earlier first starts left when they were killed halfway are
// removed first.
//
// In an existing install folder (or a link to one), each default folder and
// file that is missing is put back; nothing that exists is ever replaced. A
// file put back appears whole or not at all (see common/NewFile.h), under its
// change lock (see common/FileChangeLock.h), so that a change of a shared
// catalogue that another program makes meanwhile is kept. The reference
// tables are first built in a locked staging folder inside Tabele/, where
// whoever may put them back may write, and those that put-backs killed
// halfway left there are removed as well. What cannot be put back (a folder
// that may not be written, a full disk) does not stop the others: each
// failure's message, saying where and why, is given back, and the program
// runs without that default.
//
// An install folder, or a default folder in it, that is something else than a
// folder (a file, a link to a file, a dangling link) is refused with nothing
// written, as is an empty path (no home folder was found).
std::vector<std::string> installDefaults(const std::filesystem::path& installFolder);

}  // namespace duvo
