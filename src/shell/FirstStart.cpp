#include "shell/FirstStart.h"

#include <unistd.h>

#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "catalogue/SampleCatalogues.h"
#include "common/EmbeddedData.h"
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

}  // namespace

void installDefaults(const std::filesystem::path& installFolder) {
    std::error_code ec;
    if (std::filesystem::exists(installFolder, ec)) {
        return;
    }
    makeFolder(installFolder.parent_path());
    std::filesystem::path staging = installFolder;
    staging += ".install-" + std::to_string(::getpid());
    std::filesystem::remove_all(staging, ec);
    try {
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
