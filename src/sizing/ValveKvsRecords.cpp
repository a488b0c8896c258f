#include "sizing/ValveKvsRecords.h"

#include "catalogue/CatalogueLists.h"

namespace duvo {

std::vector<ValveKvsRecord> valveKvsRecords(const ZaworyImage& image) {
    std::vector<ValveKvsRecord> records;
    const std::size_t n = inUseCount(image);
    records.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const ZaworRec& rec = image[i];
        records.push_back({recordName(rec), columnEntries(rec, ZaworColumn::srednica),
                           columnEntries(rec, ZaworColumn::kvs)});
    }
    return records;
}

}  // namespace duvo
