#pragma once
// The operations that change a catalogue file, each run through the image of
// the window that starts it: read the file into the image, change the image,
// write it whole. Afterwards the image holds what the file holds; when the
// write fails, that is the content as read, and the file is unchanged.
//
// Only an append goes on when the file is missing, and so creates it. When a
// file that exists cannot be read, nothing is written: a file is never
// overwritten from an image older than itself.
//
// Each operation holds the file's change lock (common/FileChangeLock.h) from
// its read to its write, so that changes that several programs make to one
// file at the same moment are each kept: one waits for the other. A file whose
// lock cannot be taken is not written (writeFailed).

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/CatalogueEdits.h"

namespace duvo {

// Asked between the read and the change when the key names more than one
// record, with their number; false leaves the file as it is (`declined`).
// Without it every record of the key changes. It is asked without the lock:
// the file is read again after the answer, and when the key then names
// another number of records, the question is asked again.
using ConfirmSeveral = std::function<bool(std::size_t records)>;

ChangeResult appendZawor(const std::filesystem::path& file, ZaworyImage& image, const ZaworEntry& entry,
                         NameRule rule = NameRule::anyName);
ChangeResult appendSilownik(const std::filesystem::path& file, SilownikiImage& image,
                            const SilownikEntry& entry, NameRule rule = NameRule::anyName);

template <CatalogueRecord Rec>
ChangeResult deleteRecord(const std::filesystem::path& file, CatalogueImage<Rec>& image,
                          const std::string& key);

template <CatalogueRecord Rec>
ChangeResult rewriteColumn(const std::filesystem::path& file, CatalogueImage<Rec>& image,
                           const std::string& key, typename Rec::Row::Column column,
                           const std::vector<std::string>& entries, const ConfirmSeveral& confirm = {});

template <CatalogueRecord Rec>
ChangeResult renameRecord(const std::filesystem::path& file, CatalogueImage<Rec>& image,
                          const std::string& key, const std::string& newName,
                          NameRule rule = NameRule::anyName, const ConfirmSeveral& confirm = {});

}  // namespace duvo
