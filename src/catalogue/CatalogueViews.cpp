#include "catalogue/CatalogueViews.h"

#include "catalogue/CatalogueLists.h"

namespace duvo {

namespace {

void append(std::vector<std::string>& to, const std::vector<std::string>& entries) {
    to.insert(to.end(), entries.begin(), entries.end());
}

const std::string kUnusedActuatorRow(20, ' ');

}  // namespace

ZaworView zaworView(const ZaworyImage& image, const std::string& key) {
    ZaworView view;
    for (const ZaworRec& record : image) {
        if (!isInUse(record) || recordName(record) != key) {
            continue;
        }
        append(view.srednica, columnEntries(record, ZaworColumn::srednica));
        append(view.kvs, columnEntries(record, ZaworColumn::kvs));
        append(view.przylacze, columnEntries(record, ZaworColumn::przylacze));
        append(view.nazwa, columnEntries(record, ZaworColumn::nazwa));
        append(view.rodzaj, columnEntries(record, ZaworColumn::rodzaj));
        for (const ZaworRow& row : record.rows) {
            std::string silownik = cellText(row, ZaworColumn::silownik);
            if (!silownik.empty() && silownik != kUnusedActuatorRow) {
                view.silownik.push_back(silownik);
            }
        }
    }
    return view;
}

SilownikView silownikView(const SilownikiImage& image, const std::string& key) {
    SilownikView view;
    std::size_t n = inUseCount(image);
    for (std::size_t i = 0; i < n; ++i) {
        if (recordName(image[i]) != key) {
            continue;
        }
        append(view.sterowanie, columnEntries(image[i], SilownikColumn::sterowanie));
        append(view.sprzezenie, columnEntries(image[i], SilownikColumn::sprzezenie));
        append(view.napiecie, columnEntries(image[i], SilownikColumn::napiecie));
        append(view.dodatki, columnEntries(image[i], SilownikColumn::dodatki));
    }
    return view;
}

}  // namespace duvo
