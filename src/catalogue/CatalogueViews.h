#pragma once
// What the catalogue windows show of one type: the lists of every record that
// bears its name, gathered together, so that two records of one name show as
// one type with the entries of both.

#include <string>
#include <vector>

#include "catalogue/CatalogueImage.h"

namespace duvo {

struct ZaworView {
    std::vector<std::string> nazwa;
    std::vector<std::string> rodzaj;
    std::vector<std::string> srednica;
    std::vector<std::string> kvs;
    std::vector<std::string> przylacze;
    std::vector<std::string> silownik;
};

struct SilownikView {
    std::vector<std::string> sterowanie;
    std::vector<std::string> sprzezenie;
    std::vector<std::string> napiecie;
    std::vector<std::string> dodatki;
};

// Every one of the 300 records named by the key, in file order. Each column
// by the list rule, but the actuator types: every cell of rows 0 to 49 that is
// neither empty nor exactly 20 spaces, an old way of leaving a row unused.
ZaworView zaworView(const ZaworyImage& image, const std::string& key);

// Every record in use named by the key, each column by the list rule.
SilownikView silownikView(const SilownikiImage& image, const std::string& key);

}  // namespace duvo
