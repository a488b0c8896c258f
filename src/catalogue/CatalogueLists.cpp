#include "catalogue/CatalogueLists.h"

namespace duvo {

namespace {

// The number of rows in the column's list.
template <CatalogueRecord Rec>
std::size_t listLength(const Rec& record, typename Rec::Row::Column column) {
    std::size_t n = 0;
    while (n < Rec::kRows && !cellEmpty(record.rows[n], column)) {
        ++n;
    }
    return n;
}

}  // namespace

template <CatalogueRecord Rec>
std::size_t inUseCount(const CatalogueImage<Rec>& image) {
    std::size_t n = 0;
    while (n < image.kRecords && isInUse(image[n])) {
        ++n;
    }
    return n;
}

template <CatalogueRecord Rec>
std::optional<std::size_t> recordByName(const CatalogueImage<Rec>& image, const std::string& key) {
    std::size_t n = inUseCount(image);
    for (std::size_t i = 0; i < n; ++i) {
        if (recordName(image[i]) == key) {
            return i;
        }
    }
    return std::nullopt;
}

template <CatalogueRecord Rec>
std::size_t recordsNamed(const CatalogueImage<Rec>& image, const std::string& key) {
    std::size_t count = 0;
    std::size_t n = inUseCount(image);
    for (std::size_t i = 0; i < n; ++i) {
        if (recordName(image[i]) == key) {
            ++count;
        }
    }
    return count;
}

template <CatalogueRecord Rec>
std::vector<std::string> columnEntries(const Rec& record, typename Rec::Row::Column column) {
    const std::size_t n = listLength(record, column);
    std::vector<std::string> entries;
    entries.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        entries.push_back(cellText(record.rows[i], column));
    }
    return entries;
}

template <CatalogueRecord Rec>
std::vector<std::string> namesInUse(const CatalogueImage<Rec>& image) {
    std::vector<std::string> names;
    std::size_t n = inUseCount(image);
    for (std::size_t i = 0; i < n; ++i) {
        names.push_back(recordName(image[i]));
    }
    return names;
}

template <CatalogueRecord Rec>
std::vector<std::string> namesOfAllRecords(const CatalogueImage<Rec>& image) {
    std::vector<std::string> names;
    for (const Rec& record : image) {
        if (isInUse(record)) {
            names.push_back(recordName(record));
        }
    }
    return names;
}

template std::size_t inUseCount(const CatalogueImage<ZaworRec>&);
template std::optional<std::size_t> recordByName(const CatalogueImage<ZaworRec>&, const std::string&);
template std::size_t recordsNamed(const CatalogueImage<ZaworRec>&, const std::string&);
template std::vector<std::string> columnEntries(const ZaworRec&, ZaworRec::Row::Column);
template std::vector<std::string> namesInUse(const CatalogueImage<ZaworRec>&);
template std::vector<std::string> namesOfAllRecords(const CatalogueImage<ZaworRec>&);

template std::size_t inUseCount(const CatalogueImage<SilownikRec>&);
template std::optional<std::size_t> recordByName(const CatalogueImage<SilownikRec>&, const std::string&);
template std::size_t recordsNamed(const CatalogueImage<SilownikRec>&, const std::string&);
template std::vector<std::string> columnEntries(const SilownikRec&, SilownikRec::Row::Column);
template std::vector<std::string> namesInUse(const CatalogueImage<SilownikRec>&);
template std::vector<std::string> namesOfAllRecords(const CatalogueImage<SilownikRec>&);

}  // namespace duvo
