#include "catalogue/ValveFilter.h"

#include <algorithm>

#include "catalogue/NamedRecords.h"
#include "catalogue/ValveLists.h"

namespace duvo {

namespace {

using Records = NamedRecords<ZaworRec>::Records;

std::vector<std::string> entriesOf(const ZaworRec& record, ValveFilterColumn column) {
    switch (column) {
        case ValveFilterColumn::kind:
            return valveKinds(record);
        case ValveFilterColumn::diameter:
            return columnEntries(record, ZaworColumn::srednica);
        case ValveFilterColumn::kvs:
            return columnEntries(record, ZaworColumn::kvs);
        case ValveFilterColumn::connection:
            return columnEntries(record, ZaworColumn::przylacze);
    }
    return {};
}

// No filter, or some record has an entry that fits the text.
bool fits(const Records& records, ValveFilterColumn column, const std::string& text) {
    return text.empty() || std::any_of(records.begin(), records.end(), [&](const ZaworRec* record) {
               std::vector<std::string> entries = entriesOf(*record, column);
               return std::any_of(entries.begin(), entries.end(),
                                  [&](const std::string& entry) { return entryFits(column, entry, text); });
           });
}

}  // namespace

bool entryFits(ValveFilterColumn column, const std::string& entry, const std::string& text) {
    return column == ValveFilterColumn::kvs ? offeredKvs(entry) == text : entry == text;
}

std::vector<std::string> filterValves(const ZaworyImage& image, const ValveFilter& filter) {
    NamedRecords<ZaworRec> valves(image);
    std::vector<std::string> out;
    for (const std::string& name : valves.names()) {
        const Records& records = valves.recordsOf(name);
        if (fits(records, ValveFilterColumn::kind, filter.kind) &&
            fits(records, ValveFilterColumn::diameter, filter.diameter) &&
            fits(records, ValveFilterColumn::kvs, filter.kvs) &&
            fits(records, ValveFilterColumn::connection, filter.connection)) {
            out.push_back(name);
        }
    }
    return out;
}

std::size_t startingOption(ValveFilterColumn column, const std::vector<std::string>& options,
                           const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    auto fitting = std::find_if(options.begin(), options.end(),
                                [&](const std::string& option) { return entryFits(column, option, text); });
    return fitting == options.end() ? 0 : static_cast<std::size_t>(fitting - options.begin());
}

}  // namespace duvo
