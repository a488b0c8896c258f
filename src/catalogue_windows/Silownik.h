#pragma once
// The actuator catalogue window: browses the actuator catalogue, shows the
// lists of the selected actuator type, deletes a type and opens the
// add-actuator window and the list editors.

#include <cstdint>

#include "catalogue/CatalogueImage.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Panel.h"

namespace duvo {

class TForm17 : public TForm {
public:
    explicit TForm17(TComponent* Owner);

    TPanel* Panel1;

    // Header.
    TPanel* Panel2;
    TLabel* Label1;
    TImage* Image1;

    // The actuator types.
    TLabel* Label2;
    TListBox* ListBox1;

    // The selected type: its name and its lists, each with its editor's button.
    TLabel* Label3;
    TComboBox* ComboBox1;  // the name
    TBitBtn* Button9;
    TLabel* Label4;
    TComboBox* ComboBox5;  // `sterowanie`
    TBitBtn* Button2;
    TLabel* Label5;
    TComboBox* ComboBox6;  // `sprzezenie`
    TBitBtn* Button6;
    TLabel* Label6;
    TComboBox* ComboBox7;  // `napiecie`
    TBitBtn* Button7;
    TLabel* Label7;
    TComboBox* ComboBox8;  // `dodatki`
    TBitBtn* Button8;

    // Commands.
    TBitBtn* Button5;   // "Dodaj nowy siłownik"
    TBitBtn* Button1;   // "Usuń siłownik"
    TBitBtn* Button4;   // "Zamknij"
    TButton* Button12;  // hidden: loads the actuator names
    TButton* Button11;  // hidden: reloads the names and selects the type again

    // The window's image of the actuator catalogue.
    SilownikiImage Silowniki;

    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);

    // Routines.
    void Button12Click(TObject* Sender);
    void Button11Click(TObject* Sender);

    // The selected type.
    void ListBox1Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button5Click(TObject* Sender);
    void Button4Click(TObject* Sender);

    // "Edytuj": the editor of the name and of each list.
    void Button9Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button6Click(TObject* Sender);
    void Button7Click(TObject* Sender);
    void Button8Click(TObject* Sender);

    // "Usuń siłownik" and the five "Edytuj" buttons, which act on the selected type.
    void enableTypeButtons(bool enabled);

private:
    void layout();
    void clearLists();
};

extern TForm17* Form17;

}  // namespace duvo
