#include "catalogue/CatalogueOperations.h"

#include "catalogue/CatalogueFiles.h"

namespace duvo {

namespace {

enum class WhenMissing { stop, goOn };

template <CatalogueRecord Rec, class Edit>
ChangeResult change(const std::filesystem::path& file, CatalogueImage<Rec>& image, WhenMissing whenMissing,
                    Edit edit) {
    ReadStatus read = readCatalogue(file, image);
    if (read == ReadStatus::failed || (read == ReadStatus::missing && whenMissing == WhenMissing::stop)) {
        return ChangeResult::readFailed;
    }
    CatalogueImage<Rec> changed = image;
    ChangeResult result = edit(changed);
    if (result != ChangeResult::done) {
        return result;
    }
    if (!writeCatalogue(file, changed)) {
        return ChangeResult::writeFailed;
    }
    image.swap(changed);
    return ChangeResult::done;
}

}  // namespace

ChangeResult appendZawor(const std::filesystem::path& file, ZaworyImage& image, const ZaworEntry& entry) {
    return change(file, image, WhenMissing::goOn, [&](ZaworyImage& im) { return appendTo(im, entry); });
}

ChangeResult appendSilownik(const std::filesystem::path& file, SilownikiImage& image,
                            const SilownikEntry& entry) {
    return change(file, image, WhenMissing::goOn, [&](SilownikiImage& im) { return appendTo(im, entry); });
}

template <CatalogueRecord Rec>
ChangeResult deleteRecord(const std::filesystem::path& file, CatalogueImage<Rec>& image,
                          const std::string& key) {
    return change(file, image, WhenMissing::stop,
                  [&](CatalogueImage<Rec>& im) { return deleteFrom(im, key); });
}

template <CatalogueRecord Rec>
ChangeResult rewriteColumn(const std::filesystem::path& file, CatalogueImage<Rec>& image,
                           const std::string& key, typename Rec::Row::Column column,
                           const std::vector<std::string>& entries) {
    return change(file, image, WhenMissing::stop,
                  [&](CatalogueImage<Rec>& im) { return rewriteColumnIn(im, key, column, entries); });
}

template <CatalogueRecord Rec>
ChangeResult renameRecord(const std::filesystem::path& file, CatalogueImage<Rec>& image,
                          const std::string& key, const std::string& newName) {
    return change(file, image, WhenMissing::stop,
                  [&](CatalogueImage<Rec>& im) { return renameIn(im, key, newName); });
}

template ChangeResult deleteRecord(const std::filesystem::path&, ZaworyImage&, const std::string&);
template ChangeResult rewriteColumn(const std::filesystem::path&, ZaworyImage&, const std::string&,
                                    ZaworColumn, const std::vector<std::string>&);
template ChangeResult renameRecord(const std::filesystem::path&, ZaworyImage&, const std::string&,
                                   const std::string&);

template ChangeResult deleteRecord(const std::filesystem::path&, SilownikiImage&, const std::string&);
template ChangeResult rewriteColumn(const std::filesystem::path&, SilownikiImage&, const std::string&,
                                    SilownikColumn, const std::vector<std::string>&);
template ChangeResult renameRecord(const std::filesystem::path&, SilownikiImage&, const std::string&,
                                   const std::string&);

}  // namespace duvo
