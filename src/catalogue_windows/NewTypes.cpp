#include "catalogue_windows/NewTypes.h"

#include <filesystem>

#include "catalogue/CatalogueEntries.h"
#include "catalogue/CatalogueOperations.h"
#include "catalogue_windows/CatalogueMessages.h"
#include "ui/Application.h"

namespace duvo {

namespace {

template <class Entry, class Image, class Append>
bool store(const Entry& entry, Image& image, const std::filesystem::path& file, const char* incomplete,
           Append append) {
    if (!entryComplete(entry)) {
        ShowMessage(incomplete);
        return false;
    }
    ChangeResult result = append(file, image, entry, NameRule::newName);
    if (result != ChangeResult::done) {
        tellChangeFailed(result, entry.nazwa, file);
        return false;
    }
    return true;
}

}  // namespace

bool storeNewType(const ZaworEntry& valve, ZaworyImage& image) {
    return store(
        valve, image, zaworyFile(),
        "Typ zaworu nie został zapisany: podaj typ i rodzaj zaworu oraz wypełnij wszystkie cztery listy "
        "(średnice, współczynniki Kvs, przyłącza i typy siłowników).",
        appendZawor);
}

bool storeNewType(const SilownikEntry& actuator, SilownikiImage& image) {
    return store(actuator, image, silownikiFile(),
                 "Typ siłownika nie został zapisany: podaj typ siłownika i wypełnij wszystkie cztery listy "
                 "(sterowanie, sprzężenie zwrotne, napięcie zasilania i dodatkowe parametry).",
                 appendSilownik);
}

}  // namespace duvo
