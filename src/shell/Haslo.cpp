#include "shell/Haslo.h"

#include "proposal/Propozycja_zaworu.h"
#include "shell/Czolowka.h"
#include "shell/Ustawienia.h"
#include "ui/Application.h"
#include "ui/Keys.h"

namespace duvo {

namespace {

constexpr const char* kAdminPassword = "@mivako";
constexpr const char* kUserPassword = "kuna";
constexpr const char* kWrongPassword = "Błędnie podano hasło";

}  // namespace

void TForm3::HasloChange(TObject*) {
    BitBtn1->SetEnabled(!Haslo->Text().empty());
}

void TForm3::HasloKeyPress(TObject*, char32_t& Key) {
    if (Key == kCharEnter) {
        Key = 0;
        BitBtn1->Click();
    }
}

void TForm3::BitBtn1Click(TObject*) {
    Form40->ColorBox1->SetSelected(Form1->Panel3->Color());
    const std::string& haslo = Haslo->Text();
    // An account is one of the two items, spelled exactly; a typed name that
    // is neither is refused like a wrong password.
    const std::string& account = Uzytkownik->Text();
    if (account == Uzytkownik->Items()[0] && haslo == kAdminPassword) {
        enter();
    } else if (account == Uzytkownik->Items()[1] && haslo == kUserPassword) {
        Form1->Dodaj1->SetVisible(false);
        Form1->Z1->SetEnabled(false);
        Form1->Nowysiownik1->SetEnabled(false);
        Form5->Silownik->SetVisible(false);
        Form5->Zawor->SetVisible(false);
        enter();
    } else {
        ShowMessage(kWrongPassword);
    }
}

void TForm3::enter() {
    Form1->Show();
    Hide();
}

void TForm3::BitBtn2Click(TObject*) {
    Close();
}

}  // namespace duvo
