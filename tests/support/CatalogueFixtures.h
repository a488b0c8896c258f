#pragma once
// Catalogue fixtures built in memory: records whose every cell tells which
// record and row it came from, so that a moved or mixed record shows.

#include <cstddef>
#include <filesystem>
#include <string>

#include "catalogue/CatalogueEdits.h"
#include "catalogue/CatalogueImage.h"

namespace duvo::test {

// Valve "Z<seed>" with lists of the given length; entry i of each list names
// the seed and i ("<seed>,<i>" as Kvs, "<seed*100+i>" as diameter ...).
ZaworEntry zaworEntry(int seed, std::size_t listLength = 3);
SilownikEntry silownikEntry(int seed, std::size_t listLength = 3);

// Images with records 0 to n - 1 in use, record i built from seed i.
ZaworyImage zaworyWith(std::size_t records, std::size_t listLength = 3);
SilownikiImage silownikiWith(std::size_t records, std::size_t listLength = 3);

template <class Image>
std::string imageBytes(const Image& image) {
    return std::string(image.bytes(), Image::kBytes);
}

// Raw file access, independent of the catalogue code under test.
void writeFileBytes(const std::filesystem::path& file, const std::string& bytes);
std::string readFileBytes(const std::filesystem::path& file);

}  // namespace duvo::test
