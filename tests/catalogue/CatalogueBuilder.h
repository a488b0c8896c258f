#pragma once
// Small catalogues written cell by cell, every column a list of its own, so a
// test can give a valve several kinds or an actuator repeated values.

#include <string>
#include <vector>

#include "catalogue/CatalogueImage.h"

namespace duvo::test {

struct Valve {
    std::string nazwa;
    std::vector<std::string> rodzaj;
    std::vector<std::string> srednica;
    std::vector<std::string> kvs;
    std::vector<std::string> przylacze;
    std::vector<std::string> silownik;
};

struct Actuator {
    std::string nazwa;
    std::vector<std::string> sterowanie;
    std::vector<std::string> sprzezenie;
    std::vector<std::string> napiecie;
    std::vector<std::string> dodatki;
};

template <class Row>
void putList(Row* rows, typename Row::Column column, const std::vector<std::string>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        setCellText(rows[i], column, entries[i]);
    }
}

// Records 0 to n - 1 in the order given.
inline ZaworyImage valveImage(const std::vector<Valve>& valves) {
    ZaworyImage image;
    for (std::size_t i = 0; i < valves.size(); ++i) {
        ZaworRow* rows = image[i].rows;
        const Valve& v = valves[i];
        setCellText(rows[0], ZaworColumn::nazwa, v.nazwa);
        putList(rows, ZaworColumn::rodzaj, v.rodzaj);
        putList(rows, ZaworColumn::srednica, v.srednica);
        putList(rows, ZaworColumn::kvs, v.kvs);
        putList(rows, ZaworColumn::przylacze, v.przylacze);
        putList(rows, ZaworColumn::silownik, v.silownik);
    }
    return image;
}

inline SilownikiImage actuatorImage(const std::vector<Actuator>& actuators) {
    SilownikiImage image;
    for (std::size_t i = 0; i < actuators.size(); ++i) {
        SilownikRow* rows = image[i].rows;
        const Actuator& a = actuators[i];
        setCellText(rows[0], SilownikColumn::nazwa, a.nazwa);
        putList(rows, SilownikColumn::sterowanie, a.sterowanie);
        putList(rows, SilownikColumn::sprzezenie, a.sprzezenie);
        putList(rows, SilownikColumn::napiecie, a.napiecie);
        putList(rows, SilownikColumn::dodatki, a.dodatki);
    }
    return image;
}

}  // namespace duvo::test
