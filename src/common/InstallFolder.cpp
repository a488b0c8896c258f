#include "common/InstallFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace duvo {

namespace {

// A path from the environment counts only when it is absolute: a relative one
// would follow the working folder.
std::filesystem::path absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    std::filesystem::path path = value ? value : "";
    return path.is_absolute() ? path : std::filesystem::path();
}

// The home folder in the user's account entry.
std::filesystem::path accountHome() {
    long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 4096);
    passwd entry{};
    passwd* found = nullptr;
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    std::filesystem::path home = found && found->pw_dir ? found->pw_dir : "";
    return home.is_absolute() ? home : std::filesystem::path();
}

}  // namespace

std::filesystem::path defaultInstallFolder() {
    std::filesystem::path base = absoluteFromEnvironment("XDG_DATA_HOME");
    if (base.empty()) {
        std::filesystem::path home = absoluteFromEnvironment("HOME");
        if (home.empty()) {
            home = accountHome();
        }
        if (home.empty()) {
            return {};
        }
        base = home / ".local" / "share";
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
