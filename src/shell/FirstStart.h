#pragma once
// The first start: a missing install folder is created with its folders and
// the defaults compiled into the program.

#include <filesystem>
#include <stdexcept>

namespace duvo {

// The install folder could not be made; the message says where and why.
class InstallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Creates the install folder with Include/ (the sample catalogues), Tabele/
// (the reference tables), Help/ (the help page and its pictures) and
// Zamowienie/ (empty). The folder is built beside its place and renamed into
// it, so a start that fails halfway leaves nothing behind and the next start
// installs again. A folder that exists already is left as it is.
// Staging folders that earlier first starts left when they were killed
// halfway are removed first.
void installDefaults(const std::filesystem::path& installFolder);

}  // namespace duvo
