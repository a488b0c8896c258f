#pragma once
// The records in use of an image grouped by their name: a valve or an actuator
// is a name, and every record in use that bears it belongs to it, so two
// records of one name offer the union of their lists.

#include <string>
#include <unordered_map>
#include <vector>

#include "catalogue/CatalogueImage.h"
#include "catalogue/CatalogueLists.h"

namespace duvo {

// Adds the text unless the list holds exactly that text already.
void addDistinct(std::vector<std::string>& list, const std::string& text);
void addDistinct(std::vector<std::string>& list, const std::vector<std::string>& texts);

template <CatalogueRecord Rec>
class NamedRecords {
public:
    using Column = typename Rec::Row::Column;
    using Records = std::vector<const Rec*>;

    explicit NamedRecords(const CatalogueImage<Rec>& image) {
        const std::size_t n = inUseCount(image);
        for (std::size_t i = 0; i < n; ++i) {
            std::string name = recordName(image[i]);
            Records& records = byName_[name];
            if (records.empty()) {
                names_.push_back(name);
            }
            records.push_back(&image[i]);
        }
    }

    // Each name once, in the order of its first record.
    const std::vector<std::string>& names() const { return names_; }

    // The records that bear the name, in record order; none for a name no record bears.
    const Records& recordsOf(const std::string& name) const {
        auto it = byName_.find(name);
        return it == byName_.end() ? none_ : it->second;
    }

    // The entries of the column over the records of the names, each text once, in the order met.
    std::vector<std::string> entries(const std::vector<std::string>& names, Column column) const {
        std::vector<std::string> out;
        for (const std::string& name : names) {
            for (const Rec* record : recordsOf(name)) {
                addDistinct(out, columnEntries(*record, column));
            }
        }
        return out;
    }

    // Some record of the name lists the text in the column.
    bool lists(const std::string& name, Column column, const std::string& text) const {
        for (const Rec* record : recordsOf(name)) {
            for (const std::string& entry : columnEntries(*record, column)) {
                if (entry == text) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    std::vector<std::string> names_;
    std::unordered_map<std::string, Records> byName_;
    Records none_;
};

}  // namespace duvo
