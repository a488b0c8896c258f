#include "shell/DefaultFiles.h"

#include <set>
#include <string_view>

#include "catalogue/CatalogueFiles.h"
#include "catalogue/SampleCatalogues.h"
#include "common/EmbeddedData.h"
#include "common/InstallFolder.h"
#include "db/DefaultTables.h"

namespace duvo {

namespace {

template <class Image>
std::string bytesOf(const Image& image) {
    return std::string(image.bytes(), Image::kBytes);
}

// The compiled-in files that go into Help/, by their path below the prefix.
constexpr std::string_view kHelpPrefixes[] = {"help/", "pictures/"};

}  // namespace

const std::vector<DefaultFile>& defaultFiles() {
    static const std::vector<DefaultFile> files = [] {
        const std::filesystem::path root;
        std::vector<DefaultFile> list = {
            {zaworyPath(root), [] { return bytesOf(sampleZawory()); }},
            {silownikiPath(root), [] { return bytesOf(sampleSilowniki()); }},
            {tablesFolder(root) / kLiquidsTable, nullptr},
            {tablesFolder(root) / kValveTypesTable, nullptr},
        };
        for (const auto& [key, content] : embeddedFiles()) {
            for (std::string_view prefix : kHelpPrefixes) {
                if (key.starts_with(prefix)) {
                    std::string_view bytes = content;
                    list.push_back({helpFolder(root) / key.substr(prefix.size()),
                                    [bytes] { return std::string(bytes); }});
                }
            }
        }
        return list;
    }();
    return files;
}

std::vector<std::filesystem::path> defaultFolders() {
    std::set<std::filesystem::path> folders = {picturesFolder({})};
    for (const DefaultFile& file : defaultFiles()) {
        folders.insert(file.relative.parent_path());
    }
    return {folders.begin(), folders.end()};
}

}  // namespace duvo
