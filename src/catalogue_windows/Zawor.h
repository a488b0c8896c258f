#pragma once
// The valve catalogue window: browses the valve catalogue, shows every list of
// the selected valve type, deletes a type and opens the add-valve window and
// the list editors.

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

class TForm15 : public TForm {
public:
    explicit TForm15(TComponent* Owner);

    TPanel* Panel1;

    // Header.
    TPanel* Panel2;
    TLabel* Label1;
    TImage* Image1;

    // The valve types.
    TLabel* Label2;
    TListBox* ListBox1;

    // The lists of the selected type, each with its editor's button.
    TLabel* Label3;
    TComboBox* ComboBox1;  // `nazwa`
    TBitBtn* Button10;
    TLabel* Label4;
    TComboBox* ComboBox2;  // `rodzaj`
    TBitBtn* Button4;
    TLabel* Label5;
    TComboBox* ComboBox5;  // `srednica`
    TBitBtn* Button1;
    TLabel* Label6;
    TComboBox* ComboBox6;  // `kvs`
    TBitBtn* Button5;
    TLabel* Label7;
    TComboBox* ComboBox7;  // `przylacze`
    TBitBtn* Button6;
    TLabel* Label8;
    TComboBox* ComboBox8;  // `silownik`
    TBitBtn* Button8;

    // Commands.
    TBitBtn* Button7;   // "Dodaj nowy zawór"
    TBitBtn* Button2;   // "Usuń zawór"
    TBitBtn* Button3;   // "Zamknij"
    TButton* Button9;   // hidden: loads the valve names
    TButton* Button11;  // hidden: reloads the names and selects the type again

    // The window's images of the two catalogues.
    ZaworyImage Zawory;
    SilownikiImage Silowniki;

    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);

    // Routines.
    void Button9Click(TObject* Sender);
    void Button11Click(TObject* Sender);

    // The selected type.
    void ListBox1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button7Click(TObject* Sender);
    void Button3Click(TObject* Sender);

    // "Edytuj": the editor of each list.
    void Button10Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button5Click(TObject* Sender);
    void Button6Click(TObject* Sender);
    void Button8Click(TObject* Sender);

    // "Usuń zawór" and the six "Edytuj" buttons, which act on the selected type.
    void enableTypeButtons(bool enabled);

private:
    void layout();
    void clearLists();
};

extern TForm15* Form15;

}  // namespace duvo
