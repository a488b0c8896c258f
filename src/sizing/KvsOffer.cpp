#include "sizing/KvsOffer.h"

#include <algorithm>

#include "catalogue/KvsList.h"
#include "catalogue/ValveKvsRecords.h"
#include "common/Collation.h"
#include "common/NumberText.h"

namespace duvo {

namespace {

template <ZaworColumn column>
void addList(const ZaworRec& record, DistinctTexts<column>& texts) {
    anyListCell<column>(record, [&](const ZaworRow& row, CellKey key) {
        texts.add(row, key);
        return false;
    });
}

// Whether a catalogue Kvs cell is offered under an item, found once per
// distinct cell. A text that is not a number fails where it is first met, as
// it would if every cell were read.
class OfferedUnder {
public:
    explicit OfferedUnder(const std::string& kvsItem) : kvsItem_(kvsItem) {}

    bool operator()(const ZaworRow& row, CellKey key) {
        return known_.get(key, [&] { return kvsItemText(cellText(row, ZaworColumn::kvs)) == kvsItem_; });
    }

private:
    const std::string& kvsItem_;
    CellKeyTable<bool> known_;
};

void choose(Tab tab, const std::string& kvText, KvsOffer& out) {
    out.kvsFound = false;
    const std::string kv = FloatToStr(StrToFloat(kvText));
    int limit = 100;
    for (size_t i = 1; i < out.kvsItems.size(); ++i) {
        float d = st32(fsub(StrToFloat(out.kvsItems[i]), StrToFloat(kv)));
        if (!fgt(d, 0.0L)) {
            out.labelsReset = true;
            if (tab == Tab::Water) {
                out.selected = 0;
            }
        } else if (flt(d, limit)) {
            limit = static_cast<int>(d);
            out.selected = static_cast<int>(i);
            out.kvsFound = true;
        }
    }
}

}  // namespace

std::vector<std::string> catalogueKvsTexts(const ZaworyImage& image) {
    return distinctTexts<ZaworColumn::kvs>(image);
}

std::vector<std::string> diametersFor(const ZaworyImage& image, const std::string& kvsItem) {
    DistinctTexts<ZaworColumn::srednica> diameters;
    if (kvsItem.empty()) {
        return diameters.take();
    }
    OfferedUnder offered(kvsItem);
    forValvesInUse(image, [&](const ZaworRec& r) {
        if (anyListCell<ZaworColumn::kvs>(r, offered)) {
            addList(r, diameters);
        }
    });
    return diameters.take();
}

void offerKvs(const ZaworyImage& image, Tab tab, const std::string& kvText, KvsOffer& out) {
    out.catalogueTexts = catalogueKvsTexts(image);
    out.catalogueTexts.emplace_back();
    // The other-liquids tab's scratch list is a sorted list: the values are
    // taken in its text order, which decides where a text that is not a number
    // stops the list.
    if (tab == Tab::OtherLiquids) {
        std::stable_sort(out.catalogueTexts.begin(), out.catalogueTexts.end(),
                         [](const std::string& a, const std::string& b) { return polishCompare(a, b) < 0; });
    }
    buildKvsList(out.catalogueTexts, out.kvsItems);
    choose(tab, kvText, out);
    if (out.selected > 0) {
        out.diameters = diametersFor(image, out.kvsItems[static_cast<size_t>(out.selected)]);
    }
}

}  // namespace duvo
