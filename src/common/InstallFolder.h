#pragma once
// Where the program keeps its catalogues, tables, help and pictures:
// $XDG_DATA_HOME/DUVO 2010 (by default ~/.local/share/DUVO 2010).

#include <filesystem>

namespace duvo {

std::filesystem::path defaultInstallFolder();

std::filesystem::path includeFolder(const std::filesystem::path& install);
std::filesystem::path tablesFolder(const std::filesystem::path& install);
std::filesystem::path helpFolder(const std::filesystem::path& install);
std::filesystem::path picturesFolder(const std::filesystem::path& install);

}  // namespace duvo
