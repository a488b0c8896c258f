#pragma once
// Where the program keeps its catalogues, tables, help and pictures:
// $XDG_DATA_HOME/DUVO 2010 (by default ~/.local/share/DUVO 2010).

#include <filesystem>

namespace duvo {

std::filesystem::path defaultInstallFolder();

// The install folder of the running program: the default one until start-up
// (or a test) sets another.
const std::filesystem::path& installFolder();
void setInstallFolder(std::filesystem::path folder);

std::filesystem::path includeFolder(const std::filesystem::path& install);
std::filesystem::path tablesFolder(const std::filesystem::path& install);
std::filesystem::path helpFolder(const std::filesystem::path& install);
std::filesystem::path picturesFolder(const std::filesystem::path& install);

}  // namespace duvo
