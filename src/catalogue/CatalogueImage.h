#pragma once
// An in-memory copy of a whole catalogue file: 300 records, all zero bytes (all
// free) until a read fills it. Each window that uses a catalogue owns its own
// images, named after the data they hold: `Zawory` and `Silowniki`.

#include <cstddef>
#include <cstring>
#include <vector>

#include "catalogue/CatalogueRecords.h"

namespace duvo {

template <CatalogueRecord Rec>
class CatalogueImage {
public:
    using Record = Rec;
    static constexpr std::size_t kRecords = 300;
    static constexpr std::size_t kBytes = kRecords * sizeof(Rec);

    CatalogueImage() : records_(kRecords) {}
    // A move copies, so that no image is ever left without its records.
    CatalogueImage(const CatalogueImage&) = default;
    CatalogueImage& operator=(const CatalogueImage&) = default;

    Rec& operator[](std::size_t i) { return records_[i]; }
    const Rec& operator[](std::size_t i) const { return records_[i]; }
    auto begin() { return records_.begin(); }
    auto end() { return records_.end(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

    char* bytes() { return reinterpret_cast<char*>(records_.data()); }
    const char* bytes() const { return reinterpret_cast<const char*>(records_.data()); }

    void swap(CatalogueImage& other) noexcept { records_.swap(other.records_); }

    friend bool operator==(const CatalogueImage& a, const CatalogueImage& b) {
        return std::memcmp(a.bytes(), b.bytes(), kBytes) == 0;
    }

private:
    std::vector<Rec> records_;
};

using ZaworyImage = CatalogueImage<ZaworRec>;
using SilownikiImage = CatalogueImage<SilownikRec>;

static_assert(ZaworyImage::kBytes == 1'500'000);
static_assert(SilownikiImage::kBytes == 675'000);

}  // namespace duvo
