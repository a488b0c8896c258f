#pragma once
// The proposal window: picks a catalogue valve and a matching actuator for
// the sizing result and hands them to the order sheet.
//
// Files: the control tree in Propozycja_zaworu_layout.cpp; the catalogue load
// in Propozycja_zaworu_wczytanie.cpp; the valve filter and its mode in
// Propozycja_zaworu_filtr.cpp; the picked valve and the actuator-selection
// mode in Propozycja_zaworu_zawor.cpp; the actuator filters and the picked
// actuator in Propozycja_zaworu_silownik.cpp; the transfer to the order sheet
// in Propozycja_zaworu_formularz.cpp; the window's own handlers in
// Propozycja_zaworu.cpp.

#include <cstdint>

#include "catalogue/ActuatorCascade.h"
#include "catalogue/CatalogueImage.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Menu.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"

namespace duvo {

class TForm5 : public TForm {
public:
    explicit TForm5(TComponent* Owner);

    // --- Window ---
    TMainMenu* MainMenu1;
    TMenuItem* Plik1;     // "Plik"
    TMenuItem* Zamknij2;  // "Zamknij"

    // --- Toolbar ---
    TPanel* Panel2;
    TSpeedButton* SpeedButton1;     // transfer to the order sheet
    TSpeedButton* Zawor;            // valve catalogue
    TSpeedButton* Silownik;         // actuator catalogue
    TSpeedButton* LMDSpeedButton3;  // the maker's web page
    TSpeedButton* LMDSpeedButton2;  // mail to the maker
    TSpeedButton* LMDSpeedButton1;  // help
    TImage* Image1;

    // --- "Dobór zaworu": the valve filters ---
    TGroupBox* GroupBox1;
    TCheckBox* CheckBox2;        // "Wybór zaworu"
    TLabel* Label18;             // "Rodzaj zaworu regulacyjnego"
    TComboBox* ComboBox6;        // kind
    TLabel* Label77;             // "Średnica zaworu"
    TComboBox* SRED;             // nominal diameter
    TLabel* Label196;            // "mm"
    TLabel* Label76;             // "Wsp.Kvs"
    TComboBox* KVS;              // the Kvs list
    TLabel* Label208;            // "m /h"
    TLabel* Label211;            // "3", raised
    TLabel* Label100;            // "Rodzaj przyłącza"
    TComboBox* Przylacze;        // connection
    TSpeedButton* Button11;      // "Pokaż": runs the valve filter
    TSpeedButton* SpeedButton4;  // resets the valve filters
    TComboBox* ComboBox4;        // covers of ComboBox6, SRED, KVS, Przylacze
    TComboBox* ComboBox5;
    TComboBox* ComboBox10;
    TComboBox* ComboBox11;
    TComboBox* ComboBox12;  // never shown: the catalogue's Kvs texts as stored

    // --- "Dostępne zawory": the valve list ---
    TPanel* Panel1;
    TListBox* ListBox5;  // the valve types on offer; its selection is the picked valve
    TListBox* ListBox6;  // hidden scratch list, over ListBox5 while the load rebuilds it
    TListBox* ListBox7;  // empty cover of ListBox5

    // --- "Dobór siłownika": the actuator filters ---
    TGroupBox* GroupBox2;
    TCheckBox* CheckBox1;     // "Wybór siłownika"
    TLabel* Label13;          // "Sterowanie siłownika"
    TComboBox* ComboBox1;     // control type
    TLabel* Label19;          // "Sprzężenie zwrotne"
    TComboBox* ComboBox2;     // feedback signal
    TLabel* Label14;          // "Napięcie zasilania"
    TComboBox* ComboBox3;     // supply voltage
    TComboBox* LMDComboBox1;  // covers of ComboBox1, ComboBox2, ComboBox3
    TComboBox* LMDComboBox2;
    TComboBox* LMDComboBox3;
    TSpeedButton* SpeedButton2;  // resets the actuator filters

    // --- The picked valve's and the actuator's tabs ---
    TPageControl* PG1;
    TTabSheet* PG11;        // "   Zawór   "
    TLabel* Label9;         // "Rodzaj zaworu :"
    TComboBox* CBP5;        // kinds
    TLabel* Label3;         // "Średnica DN :"
    TComboBox* CBP1;        // nominal diameters
    TLabel* Label106;       // "mm"
    TLabel* Label8;         // "Wartość K     :"
    TLabel* Label93;        // "VS", lowered
    TComboBox* CBP2;        // Kvs values
    TLabel* Label224;       // "m /h"
    TLabel* Label227;       // "3", raised
    TLabel* Label6;         // "Rodzaj przyłącza :"
    TComboBox* CBP3;        // connections
    TComboBox* ComboBox16;  // covers of CBP5, CBP1, CBP2, CBP3
    TComboBox* ComboBox15;
    TComboBox* ComboBox14;
    TComboBox* ComboBox13;
    TTabSheet* TabSheet1;          // "Siłownik"
    TLabel* Label16;               // "Lista dostępnych siłowników"
    TListBox* ListBox1;            // the actuators on offer
    TListBox* ListBox2;            // left by the first filter set
    TListBox* ListBox3;            // left by the first two
    TListBox* ListBox4;            // left by all three; also the cover of the others
    TLabel* Label21;               // "Rodzaj sterowania"
    TComboBox* ComboBox7;          // the picked actuator's control types
    TLabel* Label23;               // "Sprzężenie zwrotne"
    TComboBox* ComboBox8;          // its feedback signals
    TLabel* Label22;               // "Napięcia zasilania"
    TComboBox* ComboBox9;          // its voltages
    TLabel* Label17;               // "Lista dodatkowych parametrów siłownika"
    TCheckListBox* CheckListBox1;  // its additional parameters
    TImage* Image2;

    // --- Routines ---
    TButton* Button1;  // the actuator-selection routine
    TButton* Button2;  // the catalogue load
    TButton* Button3;  // the picked valve
    TButton* Button4;  // the pick in ListBox1
    TButton* Button6;  // the control-type filter
    TButton* Button7;  // the supply-voltage filter
    TButton* Button8;  // the feedback filter
    TButton* Button9;
    TButton* Button10;  // the list of every valve type

    // The catalogues as the window last read them.
    ZaworyImage Zawory;
    SilownikiImage Silowniki;

    // A window already on screen comes to the front instead.
    TModalResult ShowModal();

    // --- Window ---
    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
    void Zamknij2Click(TObject* Sender);

    // --- Toolbar ---
    void ZaworClick(TObject* Sender);
    void SilownikClick(TObject* Sender);
    void LMDSpeedButton3Click(TObject* Sender);
    void LMDSpeedButton2Click(TObject* Sender);
    void LMDSpeedButton1Click(TObject* Sender);

    // --- Catalogue load ---
    void Button2Click(TObject* Sender);

    // --- Valve filter ---
    void Button11Click(TObject* Sender);
    void CheckBox2Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void ComboBox6Change(TObject* Sender);
    void SREDChange(TObject* Sender);
    void KVSChange(TObject* Sender);
    void ListBox5Click(TObject* Sender);
    void Button10Click(TObject* Sender);

    // --- Picked valve and actuator selection ---
    void Button3Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);

    // --- Actuator filters ---
    void ComboBox1Change(TObject* Sender);
    void ComboBox2Change(TObject* Sender);
    void ComboBox3Change(TObject* Sender);

    // --- Picked actuator ---
    void Button4Click(TObject* Sender);
    void ListBox2Click(TObject* Sender);
    void ListBox3Click(TObject* Sender);
    void ListBox4Click(TObject* Sender);

    // --- Transfer to the order sheet (Propozycja_zaworu_formularz.cpp) ---
    void SpeedButton1Click(TObject* Sender);

private:
    void layout();
};

extern TForm5* Form5;

// The actuator list in which an actuator was picked last: 1 to 4 for ListBox1
// to ListBox4, 0 before the first pick.
extern int aktywnaLista;

// The actuator filters set, in the order the engineer set them.
extern FilterOrder kolejnoscFiltrow;

}  // namespace duvo
