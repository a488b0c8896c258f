#pragma once
// The program's one help page, <install>/Help/DUVO2010.html. Every help
// request of every window (the menu item, F1, the help buttons) opens it at
// its contents through showHelp().

#include <filesystem>

namespace duvo {

inline constexpr const char* kHelpPageName = "DUVO2010.html";

std::filesystem::path helpPagePath(const std::filesystem::path& installFolder);

// Asks the platform's help viewer for the help page of the running program
// at its contents.
void showHelp();

}  // namespace duvo
