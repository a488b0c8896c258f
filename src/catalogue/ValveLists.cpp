#include "catalogue/ValveLists.h"

#include "catalogue/KvsList.h"
#include "catalogue/NamedRecords.h"
#include "catalogue/ValveKvsRecords.h"
#include "common/NumberText.h"

namespace duvo {

namespace {

// The Kvs list leaves out what it cannot offer; only the texts it can offer
// reach it, so that a text that is no number cannot stop it.
std::vector<std::string> kvsListOf(const std::vector<std::string>& kvsTexts) {
    std::vector<std::string> offered;
    for (const std::string& text : kvsTexts) {
        if (offeredKvs(text)) {
            offered.push_back(text);
        }
    }
    std::vector<std::string> items;
    buildKvsList(offered, items);
    return items;
}

}  // namespace

std::vector<std::string> valveKinds(const ZaworRec& record) {
    static const std::string kNineteenSpaces(19, ' ');
    std::vector<std::string> kinds;
    for (const std::string& entry : columnEntries(record, ZaworColumn::rodzaj)) {
        if (entry == kNineteenSpaces) {
            break;
        }
        kinds.push_back(entry);
    }
    return kinds;
}

std::optional<std::string> offeredKvs(const std::string& catalogueText) {
    X value = 0;
    if (!TryStrToFloat(catalogueText, value) || !(value > 0 && value < 1000)) {
        return std::nullopt;
    }
    return kvsItemText(catalogueText);
}

ValveLists valveLists(const ZaworyImage& image) {
    ValveLists out;
    out.names = NamedRecords<ZaworRec>(image).names();
    const std::size_t n = inUseCount(image);
    for (std::size_t i = 0; i < n; ++i) {
        const ZaworRec& record = image[i];
        addDistinct(out.kinds, valveKinds(record));
    }
    // Each distinct cell read once, as the sizing offer reads them.
    out.diameters = distinctTexts<ZaworColumn::srednica>(image);
    out.kvsTexts = distinctTexts<ZaworColumn::kvs>(image);
    out.connections = distinctTexts<ZaworColumn::przylacze>(image);
    out.kvsItems = kvsListOf(out.kvsTexts);
    return out;
}

PickedValve pickedValve(const ZaworyImage& image, const std::string& name) {
    PickedValve out;
    NamedRecords<ZaworRec> valves(image);
    for (const ZaworRec* record : valves.recordsOf(name)) {
        addDistinct(out.kinds, columnEntries(*record, ZaworColumn::rodzaj));
        addDistinct(out.diameters, columnEntries(*record, ZaworColumn::srednica));
        addDistinct(out.kvs, columnEntries(*record, ZaworColumn::kvs));
        addDistinct(out.connections, columnEntries(*record, ZaworColumn::przylacze));
        addDistinct(out.actuators, columnEntries(*record, ZaworColumn::silownik));
    }
    return out;
}

}  // namespace duvo
