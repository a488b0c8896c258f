#include "catalogue/CatalogueOperations.h"

#include <cstdio>

#include "catalogue/CatalogueFiles.h"
#include "catalogue/CatalogueLists.h"
#include "common/FileChangeLock.h"

namespace duvo {

namespace {

enum class WhenMissing { stop, goOn };

template <CatalogueRecord Rec, class Edit>
ChangeResult change(const std::filesystem::path& file, CatalogueImage<Rec>& image, WhenMissing whenMissing,
                    Edit edit) {
    // Held from the read to the rename, so that another program changing the
    // same file (a team shares one catalogue through links) waits for this
    // change instead of undoing it.
    FileChangeLock lock(file);
    ReadStatus read = readCatalogue(file, image);
    if (read == ReadStatus::failed || (read == ReadStatus::missing && whenMissing == WhenMissing::stop)) {
        return ChangeResult::readFailed;
    }
    CatalogueImage<Rec> changed = image;
    ChangeResult result = edit(changed);
    if (result != ChangeResult::done) {
        return result;
    }
    if (!lock.held()) {
        // Where no lock can be taken, no rewrite can be made either.
        std::fputs("Cannot open output file.\n", stderr);
        return ChangeResult::writeFailed;
    }
    if (!writeCatalogue(file, changed)) {
        return ChangeResult::writeFailed;
    }
    image.swap(changed);
    return ChangeResult::done;
}

// Every record of the key changes unless the key names several and the
// question is answered no.
template <CatalogueRecord Rec>
bool confirmed(const ConfirmSeveral& confirm, const CatalogueImage<Rec>& image, const std::string& key) {
    std::size_t records = recordsNamed(image, key);
    return records < 2 || !confirm || confirm(records);
}

}  // namespace

ChangeResult appendZawor(const std::filesystem::path& file, ZaworyImage& image, const ZaworEntry& entry,
                         NameRule rule) {
    return change(file, image, WhenMissing::goOn, [&](ZaworyImage& im) { return appendTo(im, entry, rule); });
}

ChangeResult appendSilownik(const std::filesystem::path& file, SilownikiImage& image,
                            const SilownikEntry& entry, NameRule rule) {
    return change(file, image, WhenMissing::goOn,
                  [&](SilownikiImage& im) { return appendTo(im, entry, rule); });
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
                           const std::vector<std::string>& entries, const ConfirmSeveral& confirm) {
    return change(file, image, WhenMissing::stop, [&](CatalogueImage<Rec>& im) {
        return confirmed(confirm, im, key) ? rewriteColumnIn(im, key, column, entries)
                                           : ChangeResult::declined;
    });
}

template <CatalogueRecord Rec>
ChangeResult renameRecord(const std::filesystem::path& file, CatalogueImage<Rec>& image,
                          const std::string& key, const std::string& newName, NameRule rule,
                          const ConfirmSeveral& confirm) {
    return change(file, image, WhenMissing::stop, [&](CatalogueImage<Rec>& im) {
        return confirmed(confirm, im, key) ? renameIn(im, key, newName, rule) : ChangeResult::declined;
    });
}

template ChangeResult deleteRecord(const std::filesystem::path&, ZaworyImage&, const std::string&);
template ChangeResult rewriteColumn(const std::filesystem::path&, ZaworyImage&, const std::string&,
                                    ZaworColumn, const std::vector<std::string>&, const ConfirmSeveral&);
template ChangeResult renameRecord(const std::filesystem::path&, ZaworyImage&, const std::string&,
                                   const std::string&, NameRule, const ConfirmSeveral&);

template ChangeResult deleteRecord(const std::filesystem::path&, SilownikiImage&, const std::string&);
template ChangeResult rewriteColumn(const std::filesystem::path&, SilownikiImage&, const std::string&,
                                    SilownikColumn, const std::vector<std::string>&, const ConfirmSeveral&);
template ChangeResult renameRecord(const std::filesystem::path&, SilownikiImage&, const std::string&,
                                   const std::string&, NameRule, const ConfirmSeveral&);

}  // namespace duvo
