#include "catalogue/CatalogueOperations.h"

#include "catalogue/CatalogueFiles.h"
#include "catalogue/CatalogueLists.h"
#include "common/FileChangeLock.h"
#include "common/FileRewrite.h"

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
        reportCannotOpenOutput();
        return ChangeResult::writeFailed;
    }
    if (!writeCatalogue(file, changed)) {
        return ChangeResult::writeFailed;
    }
    image.swap(changed);
    return ChangeResult::done;
}

// Every record of the key changes unless the key names several and the
// question is answered no. The question is asked with the lock let go, so that
// another program's change of the file never waits for a person's answer; the
// change then reads the file again, and asks again when the key names another
// number of records by then.
template <CatalogueRecord Rec, class Edit>
ChangeResult changeConfirmed(const std::filesystem::path& file, CatalogueImage<Rec>& image,
                             const std::string& key, const ConfirmSeveral& confirm, Edit edit) {
    std::size_t agreed = 0;
    for (;;) {
        std::size_t toAsk = 0;
        ChangeResult result = change(file, image, WhenMissing::stop, [&](CatalogueImage<Rec>& im) {
            std::size_t records = recordsNamed(im, key);
            if (records < 2 || !confirm || records == agreed) {
                return edit(im);
            }
            toAsk = records;
            return ChangeResult::declined;
        });
        if (toAsk == 0) {
            return result;
        }
        if (!confirm(toAsk)) {
            return ChangeResult::declined;
        }
        agreed = toAsk;
    }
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
    return changeConfirmed(file, image, key, confirm, [&](CatalogueImage<Rec>& im) {
        return rewriteColumnIn(im, key, column, entries);
    });
}

template <CatalogueRecord Rec>
ChangeResult renameRecord(const std::filesystem::path& file, CatalogueImage<Rec>& image,
                          const std::string& key, const std::string& newName, NameRule rule,
                          const ConfirmSeveral& confirm) {
    return changeConfirmed(file, image, key, confirm,
                           [&](CatalogueImage<Rec>& im) { return renameIn(im, key, newName, rule); });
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
