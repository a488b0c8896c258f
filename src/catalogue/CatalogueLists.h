#pragma once
// How records and lists are read from an image. A record is in use while its
// row-0 `nazwa` is not empty; the records in use stand from record 0. A list is
// the column's rows from row 0 up to the first empty cell, never past the
// record's last row; a cell of spaces is an entry like any other.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/CatalogueImage.h"
#include "catalogue/CatalogueRecords.h"

namespace duvo {

template <CatalogueRecord Rec>
bool isInUse(const Rec& record) {
    return record.rows[0].nazwa[0] != '\0';
}

// The record's key: its row-0 `nazwa`.
template <CatalogueRecord Rec>
std::string recordName(const Rec& record) {
    return cellText(record.rows[0], Rec::Row::Column::nazwa);
}

// The index of the first free record, or 300.
template <CatalogueRecord Rec>
std::size_t inUseCount(const CatalogueImage<Rec>& image);

// The first record in use whose name equals the key exactly.
template <CatalogueRecord Rec>
std::optional<std::size_t> recordByName(const CatalogueImage<Rec>& image, const std::string& key);

// How many records in use bear the key: the records a change by name reaches.
template <CatalogueRecord Rec>
std::size_t recordsNamed(const CatalogueImage<Rec>& image, const std::string& key);

template <CatalogueRecord Rec>
std::vector<std::string> columnEntries(const Rec& record, typename Rec::Row::Column column);

// The names of records 0 to n - 1, n being the in-use count.
template <CatalogueRecord Rec>
std::vector<std::string> namesInUse(const CatalogueImage<Rec>& image);

// The non-empty names of all 300 records, in file order.
template <CatalogueRecord Rec>
std::vector<std::string> namesOfAllRecords(const CatalogueImage<Rec>& image);

}  // namespace duvo
