#pragma once
// The changes that the catalogue windows make, applied to an image: append,
// delete, column rewrite and rename. They keep the records in use contiguous
// from record 0. Writing the result to the file is CatalogueOperations.h.

#include <string>
#include <vector>

#include "catalogue/CatalogueImage.h"

namespace duvo {

// A new valve type as the add-valve window collects it; lists in their order.
struct ZaworEntry {
    std::string nazwa;
    std::string rodzaj;
    std::vector<std::string> srednica;
    std::vector<std::string> kvs;
    std::vector<std::string> przylacze;
    std::vector<std::string> silownik;
};

// A new actuator type as the add-actuator window collects it.
struct SilownikEntry {
    std::string nazwa;
    std::vector<std::string> sterowanie;
    std::vector<std::string> sprzezenie;
    std::vector<std::string> napiecie;
    std::vector<std::string> dodatki;
};

enum class ChangeResult {
    done,         // the change is made (and, for a file operation, written)
    full,         // 300 records in use: nothing appended
    notFound,     // no record in use bears the key: nothing changed
    emptyName,    // a record without a name would count as free: nothing changed
    nameTaken,    // another record in use bears the new name already: nothing changed
    declined,     // the change would reach several records and was not confirmed
    readFailed,   // the file exists but could not be read, or is missing: nothing changed
    writeFailed,  // the file could not be rewritten and keeps its old content
};

// Whether a name that a record in use bears may be given to another record.
// The file allows it; the windows that name a type ask for a new name.
enum class NameRule { anyName, newName };

// Fills the first free record. Texts longer than their cell are cut to its
// capacity; a list keeps its first 50 (valve) or 15 (actuator) entries.
ChangeResult appendTo(ZaworyImage& image, const ZaworEntry& entry, NameRule rule = NameRule::anyName);
ChangeResult appendTo(SilownikiImage& image, const SilownikEntry& entry, NameRule rule = NameRule::anyName);

// Removes the first record in use that bears the key: the last record in use
// moves into its place and the last place becomes free.
template <CatalogueRecord Rec>
ChangeResult deleteFrom(CatalogueImage<Rec>& image, const std::string& key);

// Row r of the column of every record in use that bears the key receives entry
// r of the list, the remaining rows are emptied; no other cell changes. The
// `nazwa` column is changed only by a rename (std::invalid_argument).
template <CatalogueRecord Rec>
ChangeResult rewriteColumnIn(CatalogueImage<Rec>& image, const std::string& key,
                             typename Rec::Row::Column column, const std::vector<std::string>& entries);

// The row-0 `nazwa` of every record in use that bears the key becomes the new
// name; no other cell changes. Under NameRule::newName a name that a record of
// another name bears is refused.
template <CatalogueRecord Rec>
ChangeResult renameIn(CatalogueImage<Rec>& image, const std::string& key, const std::string& newName,
                      NameRule rule = NameRule::anyName);

}  // namespace duvo
