#include "support/CatalogueFixtures.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace duvo::test {

ZaworEntry zaworEntry(int seed, std::size_t listLength) {
    ZaworEntry entry;
    entry.nazwa = "Z" + std::to_string(seed);
    entry.rodzaj = "Rodzaj " + std::to_string(seed);
    for (std::size_t i = 0; i < listLength; ++i) {
        std::string s = std::to_string(seed);
        std::string n = std::to_string(i);
        entry.srednica.push_back(std::to_string(seed * 100 + static_cast<int>(i)));
        entry.kvs.push_back(s + "," + n);
        entry.przylacze.push_back("Przyłącze " + s + "/" + n);
        entry.silownik.push_back("S" + s + "/" + n);
    }
    return entry;
}

SilownikEntry silownikEntry(int seed, std::size_t listLength) {
    SilownikEntry entry;
    entry.nazwa = "S" + std::to_string(seed);
    for (std::size_t i = 0; i < listLength; ++i) {
        std::string tag = std::to_string(seed) + "/" + std::to_string(i);
        entry.sterowanie.push_back("Sterowanie " + tag);
        entry.sprzezenie.push_back("Sprzężenie " + tag);
        entry.napiecie.push_back("Napięcie " + tag);
        entry.dodatki.push_back("Dodatek " + tag);
    }
    return entry;
}

ZaworyImage zaworyWith(std::size_t records, std::size_t listLength) {
    ZaworyImage image;
    for (std::size_t i = 0; i < records; ++i) {
        if (appendTo(image, zaworEntry(static_cast<int>(i), listLength)) != ChangeResult::done) {
            throw std::logic_error("fixture: the valve image is full");
        }
    }
    return image;
}

SilownikiImage silownikiWith(std::size_t records, std::size_t listLength) {
    SilownikiImage image;
    for (std::size_t i = 0; i < records; ++i) {
        if (appendTo(image, silownikEntry(static_cast<int>(i), listLength)) != ChangeResult::done) {
            throw std::logic_error("fixture: the actuator image is full");
        }
    }
    return image;
}

void writeFileBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
        throw std::runtime_error("fixture: cannot write " + file.string());
    }
}

std::string readFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("fixture: cannot read " + file.string());
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace duvo::test
