#include "catalogue_windows/CatalogueMessages.h"

#include "catalogue/CatalogueFiles.h"
#include "common/InstallFolder.h"
#include "ui/Application.h"

namespace duvo {

std::filesystem::path zaworyFile() {
    return zaworyPath(currentInstallFolder());
}

std::filesystem::path silownikiFile() {
    return silownikiPath(currentInstallFolder());
}

namespace {

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

std::string failureText(ChangeResult result, const std::string& name, const std::filesystem::path& file) {
    switch (result) {
        case ChangeResult::full:
            return "Katalog jest pełny (300 typów). Typ " + quoted(name) + " nie został zapisany.";
        case ChangeResult::notFound:
            return "Typu " + quoted(name) +
                   " nie ma wśród typów w użyciu w pliku katalogu. Nic nie zostało zmienione.";
        case ChangeResult::emptyName:
            return "Nazwa typu nie może być pusta. Nic nie zostało zmienione.";
        case ChangeResult::nameTaken:
            return "Typ " + quoted(name) + " jest już w katalogu. Podaj inną nazwę.";
        case ChangeResult::readFailed:
            return "Nie można odczytać pliku katalogu:\n" + file.string() + "\nNic nie zostało zmienione.";
        case ChangeResult::writeFailed:
            return "Nie można zapisać pliku katalogu:\n" + file.string() + "\nPlik pozostał bez zmian.";
        case ChangeResult::done:
        case ChangeResult::declined:
            break;
    }
    return {};
}

}  // namespace

void tellChangeFailed(ChangeResult result, const std::string& name, const std::filesystem::path& file) {
    std::string text = failureText(result, name, file);
    if (!text.empty()) {
        ShowMessage(text);
    }
}

void tellBehindFreeRecord(const std::string& name) {
    ShowMessage("Typu " + quoted(name) +
                " nie można usunąć: w pliku katalogu stoi za wolnym miejscem, poza typami w użyciu. Plik "
                "pozostał bez zmian.");
}

void tellNotANumber(const std::string& text) {
    ShowMessage("Wartość " + quoted(text) +
                " nie jest liczbą. Wpisz cyfry z najwyżej jednym przecinkiem, nie na początku ani na końcu "
                "(np. 25 lub 6,3).");
}

bool confirmSeveral(const std::string& name, std::size_t records) {
    std::string text = "Nazwę " + quoted(name) + " nosi w katalogu kilka typów (" + std::to_string(records) +
                       "). Zapisać zmianę we wszystkich?";
    return Application->MessageBox(text, Application->Title(), MsgButtons::YesNo, MsgIcon::Question) ==
           MsgResult::Yes;
}

}  // namespace duvo
