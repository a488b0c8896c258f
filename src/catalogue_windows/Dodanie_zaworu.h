#pragma once
// The add-valve window: collects a new valve type, its name, its kind and its
// four lists, and appends it to the valve catalogue.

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

class TForm16 : public TForm {
public:
    explicit TForm16(TComponent* Owner);

    // Header.
    TPanel* Panel1;
    TLabel* Label1;
    TImage* Image1;

    // The valve types there are, and the commands.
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
    TEdit* Edit2;  // kind
    TLabel* Label5;
    TComboBox* ComboBox5;  // diameters
    TBitBtn* Button1;
    TLabel* Label6;
    TComboBox* ComboBox6;  // Kvs values
    TBitBtn* Button2;
    TLabel* Label7;
    TComboBox* ComboBox7;  // connection types
    TBitBtn* Button3;
    TLabel* Label8;
    TComboBox* ComboBox8;  // actuator types
    TBitBtn* Button4;

    // The window's images of the two catalogues.
    ZaworyImage Zawory;
    SilownikiImage Silowniki;

    void FormKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);

    // The name and the kind.
    void Edit1Change(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, char32_t& Key);
    void Edit2Change(TObject* Sender);
    void Edit2KeyPress(TObject* Sender, char32_t& Key);

    // The four lists, each built in its option list dialog.
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);

    void Button9Click(TObject* Sender);
    void Button11Click(TObject* Sender);

    // "Zapisz zmiany" follows the entry: enabled exactly while it is complete.
    // Run on every change of the name, the kind and the lists.
    void entryChanged();

private:
    void layout();
    ZaworEntry entry() const;
};

extern TForm16* Form16;

}  // namespace duvo
