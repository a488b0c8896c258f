#pragma once
// Help files are named as the windows name them ("DUVO2010.HLP", with or
// without a folder); the help is a page "<name>.html" in the help folder.

#include <filesystem>
#include <string>

namespace duvo {

// The page for a help file: the folder's file with that name and the
// extension .html, found whatever its letter case.
std::filesystem::path helpPage(const std::filesystem::path& helpFolder, const std::string& helpFile);

}  // namespace duvo
