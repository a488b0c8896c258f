#include "sizing/KvsOffer.h"

#include <algorithm>

#include "common/Collation.h"
#include "common/NumberText.h"
#include "sizing/KvsList.h"

namespace duvo {

namespace {

void addOnce(std::vector<std::string>& list, const std::string& text) {
    if (std::find(list.begin(), list.end(), text) == list.end()) {
        list.push_back(text);
    }
}

template <typename F>
void forRecordsInUse(const std::vector<ValveKvsRecord>& records, F f) {
    for (const ValveKvsRecord& r : records) {
        if (r.nazwa.empty()) {
            return;
        }
        f(r);
    }
}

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

std::vector<std::string> catalogueKvsTexts(const std::vector<ValveKvsRecord>& records) {
    std::vector<std::string> texts;
    forRecordsInUse(records, [&](const ValveKvsRecord& r) {
        for (const std::string& kvs : r.kvs) {
            addOnce(texts, kvs);
        }
    });
    return texts;
}

std::vector<std::string> diametersFor(const std::vector<ValveKvsRecord>& records,
                                      const std::string& kvsItem) {
    std::vector<std::string> diameters;
    if (kvsItem.empty()) {
        return diameters;
    }
    forRecordsInUse(records, [&](const ValveKvsRecord& r) {
        bool offers = std::any_of(r.kvs.begin(), r.kvs.end(),
                                  [&](const std::string& kvs) { return kvsItemText(kvs) == kvsItem; });
        if (offers) {
            for (const std::string& s : r.srednice) {
                addOnce(diameters, s);
            }
        }
    });
    return diameters;
}

void offerKvs(const std::vector<ValveKvsRecord>& records, Tab tab, const std::string& kvText, KvsOffer& out) {
    out.catalogueTexts = catalogueKvsTexts(records);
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
        out.diameters = diametersFor(records, out.kvsItems[static_cast<size_t>(out.selected)]);
    }
}

}  // namespace duvo
