#pragma once
// The login window, the application's main window: admits one of the two
// accounts and decides which catalogue commands the run offers.

#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace duvo {

class TForm3 : public TForm {
public:
    explicit TForm3(TComponent* Owner);

    TImage* Image1;
    TLabel* Label1;
    TLabel* Label2;
    TComboBox* Uzytkownik;
    TEdit* Haslo;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;

    void HasloChange(TObject* Sender);
    void HasloKeyPress(TObject* Sender, char32_t& Key);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);

private:
    void layout();
    // The main window takes over from the login window.
    void enter();
};

extern TForm3* Form3;

}  // namespace duvo
