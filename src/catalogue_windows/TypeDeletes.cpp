#include "catalogue_windows/TypeDeletes.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "catalogue/CatalogueLists.h"
#include "catalogue/CatalogueOperations.h"
#include "catalogue_windows/CatalogueMessages.h"

namespace duvo {

namespace {

template <CatalogueRecord Rec>
bool deleteFrom(const std::filesystem::path& file, const std::string& name, CatalogueImage<Rec>& image) {
    ChangeResult result = deleteRecord(file, image, name);
    if (result == ChangeResult::notFound) {
        // The image holds the file as just read.
        std::vector<std::string> names = namesOfAllRecords(image);
        if (std::ranges::find(names, name) == names.end()) {
            return true;
        }
        tellBehindFreeRecord(name);
        return false;
    }
    if (result != ChangeResult::done) {
        tellChangeFailed(result, name, file);
        return false;
    }
    return true;
}

}  // namespace

bool deleteType(const std::string& name, ZaworyImage& image) {
    return deleteFrom(zaworyFile(), name, image);
}

bool deleteType(const std::string& name, SilownikiImage& image) {
    return deleteFrom(silownikiFile(), name, image);
}

}  // namespace duvo
