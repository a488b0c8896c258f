#include "catalogue/CatalogueEdits.h"

#include <cstring>
#include <stdexcept>

#include "catalogue/CatalogueLists.h"

namespace duvo {

namespace {

// A text that would leave its cell empty: stored, it would end the list or
// free the record. Judged on what the cell keeps, not on the text as given.
template <class Column>
bool storesEmpty(const std::string& text, Column column) {
    return fitCell(text, cellSpan(column).width).empty();
}

// Row r of the column := the r-th entry, up to the record's last row; every
// further row is emptied. An empty entry is left out, since it would hide the
// entries after it.
template <CatalogueRecord Rec>
void writeList(Rec& record, typename Rec::Row::Column column, const std::vector<std::string>& entries) {
    std::size_t row = 0;
    for (const std::string& entry : entries) {
        if (row == Rec::kRows) {
            break;
        }
        if (!storesEmpty(entry, column)) {
            setCellText(record.rows[row++], column, entry);
        }
    }
    for (; row < Rec::kRows; ++row) {
        setCellText(record.rows[row], column, "");
    }
}

// The name as its cell would keep it, so that a name is compared as stored.
template <CatalogueRecord Rec>
std::string storedName(const std::string& name) {
    return fitCell(name, cellSpan(Rec::Row::Column::nazwa).width);
}

// A record in use other than those named `except` bears the name already.
template <CatalogueRecord Rec>
bool nameTaken(const CatalogueImage<Rec>& image, const std::string& name, NameRule rule,
               const std::string& except = {}) {
    std::string stored = storedName<Rec>(name);
    return rule == NameRule::newName && stored != except && recordByName(image, stored).has_value();
}

template <CatalogueRecord Rec>
Rec* freshRecord(CatalogueImage<Rec>& image) {
    std::size_t n = inUseCount(image);
    if (n == image.kRecords) {
        return nullptr;
    }
    std::memset(&image[n], 0, sizeof(Rec));
    return &image[n];
}

}  // namespace

ChangeResult appendTo(ZaworyImage& image, const ZaworEntry& entry, NameRule rule) {
    if (storesEmpty(entry.nazwa, ZaworColumn::nazwa)) {
        return ChangeResult::emptyName;
    }
    if (nameTaken(image, entry.nazwa, rule)) {
        return ChangeResult::nameTaken;
    }
    ZaworRec* record = freshRecord(image);
    if (!record) {
        return ChangeResult::full;
    }
    setCellText(record->rows[0], ZaworColumn::nazwa, entry.nazwa);
    writeList(*record, ZaworColumn::srednica, entry.srednica);
    writeList(*record, ZaworColumn::kvs, entry.kvs);
    writeList(*record, ZaworColumn::przylacze, entry.przylacze);
    writeList(*record, ZaworColumn::silownik, entry.silownik);
    setCellText(record->rows[0], ZaworColumn::rodzaj, entry.rodzaj);
    return ChangeResult::done;
}

ChangeResult appendTo(SilownikiImage& image, const SilownikEntry& entry, NameRule rule) {
    if (storesEmpty(entry.nazwa, SilownikColumn::nazwa)) {
        return ChangeResult::emptyName;
    }
    if (nameTaken(image, entry.nazwa, rule)) {
        return ChangeResult::nameTaken;
    }
    SilownikRec* record = freshRecord(image);
    if (!record) {
        return ChangeResult::full;
    }
    setCellText(record->rows[0], SilownikColumn::nazwa, entry.nazwa);
    writeList(*record, SilownikColumn::sterowanie, entry.sterowanie);
    writeList(*record, SilownikColumn::sprzezenie, entry.sprzezenie);
    writeList(*record, SilownikColumn::napiecie, entry.napiecie);
    writeList(*record, SilownikColumn::dodatki, entry.dodatki);
    return ChangeResult::done;
}

template <CatalogueRecord Rec>
ChangeResult deleteFrom(CatalogueImage<Rec>& image, const std::string& key) {
    std::optional<std::size_t> k = recordByName(image, key);
    if (!k) {
        return ChangeResult::notFound;
    }
    std::size_t last = inUseCount(image) - 1;
    if (*k < last) {
        image[*k] = image[last];
    }
    std::memset(&image[last], 0, sizeof(Rec));
    return ChangeResult::done;
}

template <CatalogueRecord Rec>
ChangeResult rewriteColumnIn(CatalogueImage<Rec>& image, const std::string& key,
                             typename Rec::Row::Column column, const std::vector<std::string>& entries) {
    if (column == Rec::Row::Column::nazwa) {
        throw std::invalid_argument("the name column is changed by a rename");
    }
    ChangeResult result = ChangeResult::notFound;
    std::size_t n = inUseCount(image);
    for (std::size_t i = 0; i < n; ++i) {
        if (recordName(image[i]) == key) {
            writeList(image[i], column, entries);
            result = ChangeResult::done;
        }
    }
    return result;
}

template <CatalogueRecord Rec>
ChangeResult renameIn(CatalogueImage<Rec>& image, const std::string& key, const std::string& newName,
                      NameRule rule) {
    if (storesEmpty(newName, Rec::Row::Column::nazwa)) {
        return ChangeResult::emptyName;
    }
    if (nameTaken(image, newName, rule, key)) {
        return ChangeResult::nameTaken;
    }
    ChangeResult result = ChangeResult::notFound;
    std::size_t n = inUseCount(image);
    for (std::size_t i = 0; i < n; ++i) {
        if (recordName(image[i]) == key) {
            setCellText(image[i].rows[0], Rec::Row::Column::nazwa, newName);
            result = ChangeResult::done;
        }
    }
    return result;
}

template ChangeResult deleteFrom(ZaworyImage&, const std::string&);
template ChangeResult rewriteColumnIn(ZaworyImage&, const std::string&, ZaworColumn,
                                      const std::vector<std::string>&);
template ChangeResult renameIn(ZaworyImage&, const std::string&, const std::string&, NameRule);

template ChangeResult deleteFrom(SilownikiImage&, const std::string&);
template ChangeResult rewriteColumnIn(SilownikiImage&, const std::string&, SilownikColumn,
                                      const std::vector<std::string>&);
template ChangeResult renameIn(SilownikiImage&, const std::string&, const std::string&, NameRule);

}  // namespace duvo
