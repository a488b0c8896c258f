#include "catalogue/ValveFilter.h"

#include <algorithm>
#include <functional>

#include "catalogue/NamedRecords.h"
#include "catalogue/ValveLists.h"

namespace duvo {

namespace {

using Records = NamedRecords<ZaworRec>::Records;
using Entries = std::function<std::vector<std::string>(const ZaworRec&)>;
using Matches = std::function<bool(const std::string& entry)>;

bool anyEntry(const Records& records, const Entries& entries, const Matches& matches) {
    return std::any_of(records.begin(), records.end(), [&](const ZaworRec* record) {
        std::vector<std::string> list = entries(*record);
        return std::any_of(list.begin(), list.end(), matches);
    });
}

Entries column(ZaworColumn c) {
    return [c](const ZaworRec& record) { return columnEntries(record, c); };
}

// No filter, or some record offers the text.
bool fits(const Records& records, const Entries& entries, const std::string& text) {
    return text.empty() ||
           anyEntry(records, entries, [&](const std::string& entry) { return entry == text; });
}

bool fitsKvs(const Records& records, const std::string& kvsItem) {
    return kvsItem.empty() || anyEntry(records, column(ZaworColumn::kvs), [&](const std::string& entry) {
               return offeredKvs(entry) == kvsItem;
           });
}

}  // namespace

std::vector<std::string> filterValves(const ZaworyImage& image, const ValveFilter& filter) {
    NamedRecords<ZaworRec> valves(image);
    std::vector<std::string> out;
    for (const std::string& name : valves.names()) {
        const Records& records = valves.recordsOf(name);
        if (fits(records, valveKinds, filter.kind) &&
            fits(records, column(ZaworColumn::srednica), filter.diameter) && fitsKvs(records, filter.kvs) &&
            fits(records, column(ZaworColumn::przylacze), filter.connection)) {
            out.push_back(name);
        }
    }
    return out;
}

}  // namespace duvo
