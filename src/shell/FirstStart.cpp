#include "shell/FirstStart.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>

#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "catalogue/SampleCatalogues.h"
#include "common/EmbeddedData.h"
#include "common/FileDescriptor.h"
#include "common/InstallFolder.h"
#include "db/DefaultTables.h"

namespace duvo {

namespace {

void makeFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        throw InstallError("Nie można utworzyć folderu \"" + folder.string() + "\": " + ec.message());
    }
}

void writeFile(const std::filesystem::path& file, std::string_view content) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    if (!out) {
        throw InstallError("Nie można zapisać pliku \"" + file.string() + "\"");
    }
}

// Every embedded file under `prefix` ("help/") into `folder`, by its path below the prefix.
void copyEmbedded(const std::string& prefix, const std::filesystem::path& folder) {
    for (const auto& [key, content] : embeddedFiles()) {
        if (key.starts_with(prefix)) {
            std::filesystem::path file = folder / key.substr(prefix.size());
            makeFolder(file.parent_path());
            writeFile(file, content);
        }
    }
}

void fill(const std::filesystem::path& staging) {
    for (const auto& folder :
         {includeFolder(staging), tablesFolder(staging), helpFolder(staging), picturesFolder(staging)}) {
        makeFolder(folder);
    }
    if (!installSampleCatalogues(staging)) {
        throw InstallError("Nie można zainstalować katalogów zaworów i siłowników w \"" +
                           includeFolder(staging).string() + "\"");
    }
    installDefaultTables(staging);
    copyEmbedded("help/", helpFolder(staging));
    copyEmbedded("pictures/", helpFolder(staging));
}

std::string stagingPrefix(const std::filesystem::path& installFolder) {
    return installFolder.filename().string() + ".install-";
}

bool isStagingName(const std::string& name, const std::string& prefix) {
    if (!name.starts_with(prefix) || name.size() == prefix.size()) {
        return false;
    }
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) {
            return false;
        }
    }
    return true;
}

// The folder opened and locked; an empty descriptor when the lock is held by
// another start, the folder is gone, or the file system keeps no locks.
FileDescriptor lockedFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0 || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 || !stillNamed(fd.get(), folder)) {
        return FileDescriptor(-1);
    }
    return fd;
}

// This start's staging folder, made fresh and locked until it is renamed into
// place: a start killed halfway leaves one that no process holds.
FileDescriptor makeStaging(const std::filesystem::path& staging) {
    std::error_code ec;
    std::filesystem::remove_all(staging, ec);
    makeFolder(staging);
    FileDescriptor lock = lockedFolder(staging);
    if (lock.get() < 0) {
        throw InstallError("Nie można zablokować folderu \"" + staging.string() + "\"");
    }
    return lock;
}

// The staging folders ("<install folder>.install-<process id>") that no
// running start holds: leftovers of starts killed halfway.
void removeStaleStaging(const std::filesystem::path& installFolder) {
    const std::string prefix = stagingPrefix(installFolder);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(installFolder.parent_path(), ec)) {
        if (!isStagingName(entry.path().filename().string(), prefix)) {
            continue;
        }
        FileDescriptor lock = lockedFolder(entry.path());
        if (lock.get() >= 0) {
            std::filesystem::remove_all(entry.path(), ec);
        }
    }
}

}  // namespace

void installDefaults(const std::filesystem::path& installFolder) {
    std::error_code ec;
    removeStaleStaging(installFolder);
    if (std::filesystem::exists(installFolder, ec)) {
        return;
    }
    makeFolder(installFolder.parent_path());
    std::filesystem::path staging = installFolder;
    staging += ".install-" + std::to_string(::getpid());
    try {
        FileDescriptor lock = makeStaging(staging);
        fill(staging);
        std::filesystem::rename(staging, installFolder);
    } catch (const std::exception& e) {
        std::filesystem::remove_all(staging, ec);
        if (std::filesystem::exists(installFolder, ec)) {
            // Another start installed it meanwhile.
            return;
        }
        throw InstallError("Nie można przygotować folderu programu \"" + installFolder.string() +
                           "\": " + e.what());
    }
}

}  // namespace duvo
