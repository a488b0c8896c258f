#pragma once
// What a first start installs into the install folder, and what every later
// start puts back where it is missing.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace duvo {

struct DefaultFile {
    std::filesystem::path relative;  // below the install folder
    // Its bytes; none for the reference tables, which the table engine makes
    // (installDefaultTables).
    std::function<std::string()> bytes;
};

// The sample catalogues, the reference tables, the help page and its pictures.
const std::vector<DefaultFile>& defaultFiles();

// The folders below the install folder, each after its parent: those that
// hold the default files, and Zamowienie/, which starts empty.
std::vector<std::filesystem::path> defaultFolders();

}  // namespace duvo
