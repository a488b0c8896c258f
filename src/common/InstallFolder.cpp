#include "common/InstallFolder.h"

#include <cstdlib>

namespace duvo {

std::filesystem::path defaultInstallFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
    }
    return base / "DUVO 2010";
}

namespace {

std::filesystem::path& runningFolder() {
    static std::filesystem::path folder = defaultInstallFolder();
    return folder;
}

}  // namespace

const std::filesystem::path& currentInstallFolder() {
    return runningFolder();
}

void setCurrentInstallFolder(std::filesystem::path folder) {
    runningFolder() = std::move(folder);
}

std::filesystem::path includeFolder(const std::filesystem::path& install) {
    return install / "Include";
}

std::filesystem::path tablesFolder(const std::filesystem::path& install) {
    return install / "Tabele";
}

std::filesystem::path helpFolder(const std::filesystem::path& install) {
    return install / "Help";
}

std::filesystem::path picturesFolder(const std::filesystem::path& install) {
    return install / "Zamowienie";
}

}  // namespace duvo
