#pragma once
// The add-actuator window: collects a new actuator type, its name and its four
// lists, and appends it to the actuator catalogue. It is modeless: the
// actuator catalogue window stays usable beside it.

#include <cstdint>

#include "catalogue/CatalogueEdits.h"
#include "catalogue/CatalogueImage.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Panel.h"

namespace duvo {

class TForm18 : public TForm {
public:
    explicit TForm18(TComponent* Owner);

    // Header.
    TPanel* Panel1;
    TLabel* Label1;
    TImage* Image1;

    // The actuator types there are, and the commands.
    TPanel* Panel2;
    TLabel* Label2;
    TListBox* ListBox1;
    TBitBtn* Button9;   // "Zapisz zmiany"
    TBitBtn* Button11;  // "Zamknij"

    // The new type.
    TGroupBox* GroupBox1;
    TLabel* Label3;
    TEdit* Edit1;  // name
    TLabel* Label4;
    TComboBox* ComboBox5;  // control types
    TBitBtn* Button1;
    TLabel* Label5;
    TComboBox* ComboBox6;  // feedback signals
    TBitBtn* Button2;
    TLabel* Label6;
    TComboBox* ComboBox7;  // supply voltages
    TBitBtn* Button3;
    TLabel* Label7;
    TComboBox* ComboBox8;  // additional parameters
    TBitBtn* Button4;

    // The window's image of the actuator catalogue.
    SilownikiImage Silowniki;

    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);

    // The name.
    void Edit1Change(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, char32_t& Key);

    // The four lists, each built in its option list dialog.
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);

    void Button9Click(TObject* Sender);
    void Button11Click(TObject* Sender);

    // "Zapisz zmiany" follows the entry: enabled exactly while it is complete.
    // Run on every change of the name and the lists.
    void entryChanged();

private:
    void layout();
    SilownikEntry entry() const;
};

extern TForm18* Form18;

}  // namespace duvo
