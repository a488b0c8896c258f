#pragma once
// Where the program keeps its catalogues, tables, help and pictures:
// $XDG_DATA_HOME/DUVO 2010 (by default ~/.local/share/DUVO 2010).

#include <filesystem>

namespace duvo {

// A relative XDG_DATA_HOME is ignored, as the XDG rules say. The home folder is
// HOME when that is absolute, else the one in the user's account entry; the
// result is empty when neither names one, never a folder below the working
// folder.
std::filesystem::path defaultInstallFolder();

// The install folder of the running program. Start-up sets it before any
// window is created; the windows find their catalogues, tables, help page and
// pictures under it.
const std::filesystem::path& currentInstallFolder();
void setCurrentInstallFolder(std::filesystem::path folder);

std::filesystem::path includeFolder(const std::filesystem::path& install);
std::filesystem::path tablesFolder(const std::filesystem::path& install);
std::filesystem::path helpFolder(const std::filesystem::path& install);
std::filesystem::path picturesFolder(const std::filesystem::path& install);

}  // namespace duvo
