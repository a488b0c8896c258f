#pragma once
// The sizing window: the engineer enters up to three operating states of water
// (tab "Woda") or of another liquid (tab "Inne Ciecze"), runs "OBLICZ" and
// reads the results. The controls are the data of a sizing; every handler
// reads and writes them directly.
//
// Files: the control tree in Dobor_zaworu_layout*.cpp, the window's own
// handlers in Dobor_zaworu.cpp, the calculation run and the Kvs and diameter
// picks in src/sizing/.

#include <cstdint>

#include "catalogue/CatalogueImage.h"
#include "db/TDBComboBox.h"
#include "db/TDBEdit.h"
#include "db/TDBLookupComboBox.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/FileDialog.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/Menu.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"
#include "ui/Timer.h"

namespace duvo {

class TForm4 : public TForm {
public:
    explicit TForm4(TComponent* Owner);

    // --- Window ---
    TMainMenu* MainMenu1;
    TMenuItem* File1;
    TMenuItem* Otwrz1;   // "Otwórz"
    TMenuItem* Zapisz1;  // "Zapisz jako"
    TMenuItem* N1;
    TMenuItem* Zamknij2;
    TMenuItem* Pomoc1;
    TMenuItem* PlikPomocy1;
    TPageControl* PageControl1;
    TTabSheet* TabSheet1;  // "Woda"
    TTabSheet* TabSheet3;  // "Inne Ciecze"
    TPanel* Panel11;       // busy panel "OBLICZANIE"
    TLabel* Label114;
    TProgressBar* ProgressBar1;
    TTimer* Timer1;
    TOpenDialog* OpenDialog1;
    TSaveDialog* SaveDialog1;
    // The valve type of the sizing, on both tabs; filled by the valve-type window.
    TComboBox* DBLookupComboBox1;

    // --- Water tab: inputs ("Dane wejściowe") ---
    TGroupBox* GroupBox1;
    TComboBox* Medium;
    TPanel* Panel1;  // "abs."
    TPanel* Panel2;  // "nadc."
    TComboBox* CB1;
    TComboBox* CB2;
    TComboBox* CB3;
    TComboBox* CB4;
    TCheckBox* TCB1;  // nominal
    TCheckBox* TCB2;  // minimal
    TCheckBox* TCB3;  // maximal
    // p1, p2, Q, T of the nominal, minimal and maximal states.
    TEdit* Edit1;
    TEdit* Edit2;
    TEdit* Edit3;
    TEdit* Edit6;
    TEdit* Edit14;
    TEdit* Edit15;
    TEdit* Edit16;
    TEdit* Edit19;
    TEdit* Edit20;
    TEdit* Edit21;
    TEdit* Edit22;
    TEdit* Edit25;
    TCheckBox* srednice;      // "Znajomość średnic"
    TEdit* Edit13;            // d
    TEdit* Edit4;             // D1
    TEdit* Edit5;             // D2
    TCheckBox* LMDCheckBox1;  // "Grubość ścianki na wylocie"
    TEdit* Edit41;
    TLabel* Label126;
    TDBEdit* Edit28;  // FL, "Wsp. Fl" of Form8.DataSource1
    TDBEdit* Edit29;  // Fd, "Wsp. Fd"
    TLabel* Label86;
    TLabel* Label116;
    TLabel* Label87;
    TLabel* Label117;
    TSpeedButton* LMDSpeedButton1;  // "Typ zaworu"
    TLabel* Label75;                // temperature range: minimum
    TLabel* Label156;               // maximum
    TLabel* Label26;                // unit
    TBitBtn* BitBtn1;               // "OBLICZ"
    TBitBtn* BitBtn2;               // its cover
    TButton* LMDButton1;            // "Anulowanie obliczeń"

    // --- Water tab: medium properties ("Właściwości medium") ---
    TGroupBox* GroupBox5;
    // density, vapour pressure, critical pressure, viscosity per state.
    TEdit* Edit9;
    TEdit* Edit10;
    TEdit* Edit11;
    TEdit* Edit30;
    TEdit* Edit51;
    TEdit* Edit52;
    TEdit* Edit53;
    TEdit* Edit57;
    TEdit* Edit54;
    TEdit* Edit55;
    TEdit* Edit56;
    TEdit* Edit58;
    TImage* Image1;

    // --- Water tab: results ("Wyniki obliczeń") ---
    TGroupBox* GroupBox2;
    TEdit* Edit12;  // Kv nominal
    TEdit* Edit26;  // Kv minimal
    TEdit* Edit27;  // Kv maximal
    TComboBox* KVS;
    TComboBox* KVSMIN;
    TComboBox* KVSMAX;
    TComboBox* ComboBox5;  // covers of KVS, KVSMIN, KVSMAX
    TComboBox* ComboBox3;
    TComboBox* ComboBox7;
    TComboBox* SRED;
    TComboBox* SREDMIN;
    TComboBox* SREDMAX;
    TComboBox* ComboBox6;  // covers of SRED, SREDMIN, SREDMAX
    TComboBox* ComboBox4;
    TComboBox* ComboBox8;
    TEdit* ss;  // velocity nominal
    TEdit* Edit31;
    TEdit* Edit32;
    TEdit* Edit47;  // covers of ss, Edit31, Edit32
    TEdit* Edit46;
    TEdit* Edit45;
    TLabel* Label80;  // "<3m/s" nominal, minimal, maximal
    TLabel* Label21;
    TLabel* Label22;
    TEdit* Edit34;  // travel nominal
    TEdit* Edit33;
    TEdit* Edit35;
    TLabel* Label216;  // "%" nominal, minimal, maximal
    TLabel* Label214;
    TLabel* Label215;
    TEdit* Edit18;  // noise nominal
    TEdit* Edit17;
    TEdit* Edit23;
    TMemo* E13;            // flow regime
    TMemo* E14;            // cavitation
    TComboBox* ComboBox2;  // valve kind
    TButton* LMDButton3;   // "Kontrola parametrów"
    TButton* Button1;      // "Propozycja zaworu i siłownika"
    TEdit* Edit43;         // characteristic
    TButton* Button6;      // "Zamień"
    TPanel* Panel5;
    TPanel* Panel6;  // "Liniowa"
    TPanel* Panel7;  // "Stałoprocentowa"

    // --- Water tab: scratch lists and routines ---
    TComboBox* ComboBox16;  // catalogue Kvs texts nominal, minimal, maximal
    TComboBox* ComboBox15;
    TComboBox* ComboBox17;
    TButton* Button2;   // input rules
    TButton* Button16;  // input rules, from the state boxes
    TButton* Button8;   // column routines nominal, minimal, maximal
    TButton* Button9;
    TButton* Button10;
    TButton* Button17;  // diameter boxes
    TButton* Button4;   // results reset

    // --- Other-liquids tab: inputs ---
    TGroupBox* GroupBox6;
    TDBLookupComboBox* DB111;  // the liquid, from Form6.DataSource1
    TEdit* Edit62;             // cover of its text
    TPanel* Panel4;            // "abs."
    TPanel* Panel3;            // "nadc."
    TComboBox* CB111;
    TComboBox* CB222;
    TComboBox* CB333;
    TComboBox* CB444;
    TCheckBox* TCB111;  // nominal
    TCheckBox* TCB222;  // minimal
    TCheckBox* TCB333;  // maximal
    TEdit* Edit90;
    TEdit* Edit91;
    TEdit* Edit92;
    TEdit* Edit93;
    TEdit* Edit59;
    TEdit* Edit60;
    TEdit* Edit61;
    TEdit* Edit64;
    TEdit* Edit94;
    TEdit* Edit95;
    TEdit* Edit96;
    TEdit* Edit97;
    TCheckBox* srednice111;
    TEdit* Edit65;  // d
    TEdit* Edit98;  // D1
    TEdit* Edit99;  // D2
    TCheckBox* LMDCheckBox2;
    TEdit* Edit42;
    TLabel* Label131;
    TDBEdit* Edit68;  // FL
    TDBEdit* Edit69;  // Fd
    TLabel* Label50;
    TLabel* Label161;
    TLabel* Label51;
    TLabel* Label162;
    TSpeedButton* LMDSpeedButton2;
    TLabel* Label89;   // temperature range: maximum
    TLabel* Label164;  // unit
    TBitBtn* BitBtn3;
    TBitBtn* BitBtn5;
    TButton* LMDButton2;

    // --- Other-liquids tab: medium properties (inputs there) ---
    TGroupBox* GroupBox7;
    TEdit* Edit73;
    TEdit* Edit74;
    TEdit* Edit75;
    TEdit* Edit80;
    TEdit* Edit70;
    TEdit* Edit71;
    TEdit* Edit72;
    TEdit* Edit79;
    TEdit* Edit76;
    TEdit* Edit77;
    TEdit* Edit78;
    TEdit* Edit81;
    TImage* Image3;

    // --- Other-liquids tab: results ---
    TGroupBox* GroupBox8;
    TEdit* Edit88;
    TEdit* Edit82;
    TEdit* Edit89;
    TComboBox* KVS1;
    TComboBox* KVSMIN1;
    TComboBox* KVSMAX1;
    TComboBox* ComboBox11;
    TComboBox* ComboBox9;
    TComboBox* ComboBox13;
    TComboBox* SRED1;
    TComboBox* SREDMIN1;
    TComboBox* SREDMAX11;
    TComboBox* ComboBox12;
    TComboBox* ComboBox10;
    TComboBox* ComboBox14;
    TEdit* Edit104;
    TEdit* Edit36;
    TEdit* Edit37;
    TEdit* Edit49;
    TEdit* Edit48;
    TEdit* Edit50;
    TLabel* Label68;
    TLabel* Label23;
    TLabel* Label24;
    TEdit* Edit39;
    TEdit* Edit38;
    TEdit* Edit40;
    TLabel* Label148;
    TLabel* Label147;
    TLabel* Label149;
    TEdit* Edit8;
    TEdit* Edit7;
    TEdit* Edit24;
    TMemo* E15;
    TMemo* E16;
    TComboBox* ComboBox1;
    TButton* LMDButton4;
    TBitBtn* BitBtn4;
    TEdit* Edit44;
    TButton* Button7;
    TPanel* Panel8;
    TPanel* Panel9;
    TPanel* Panel10;

    // --- Other-liquids tab: scratch lists and routines ---
    TComboBox* ComboBox18;
    TComboBox* ComboBox19;
    TComboBox* ComboBox20;
    TButton* Button5;   // input rules
    TButton* Button3;   // properties from the liquid record
    TButton* Button15;  // column routines nominal, minimal, maximal
    TButton* Button13;
    TButton* Button14;
    // The current liquid record: "Gestosc", "Temperatura", "Lepkosc", "Cos".
    TDBComboBox* DBC1;
    TDBComboBox* DBC2;
    TDBComboBox* DBC3;
    TDBComboBox* DBC4;

    // The valve catalogue as the last calculation read it; the Kvs and
    // diameter picks use it without reading the file.
    ZaworyImage Zawory;

    // --- Window handlers ---
    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
    void PlikPomocy1Click(TObject* Sender);
    void Zamknij2Click(TObject* Sender);
    void Timer1Timer(TObject* Sender);

    // --- Sizing case file of the water tab (Dobor_zaworu_plik.cpp) ---
    void Otwrz1Click(TObject* Sender);
    void Zapisz1Click(TObject* Sender);

    // --- "Kontrola parametrów" hands the tab over to the parameter check
    // (Dobor_zaworu_kontrola.cpp) ---
    void LMDButton3Click(TObject* Sender);
    void LMDButton4Click(TObject* Sender);

    // --- Calculation run ---
    void BitBtn1Click(TObject* Sender);
    void BitBtn3Click(TObject* Sender);

    // --- Hand-off to the proposal window and the order sheet
    // (Dobor_zaworu_propozycja.cpp): "Propozycja zaworu i siłownika" ---
    void Button1Click(TObject* Sender);
    void BitBtn4Click(TObject* Sender);

    // --- Kvs and diameter picks ---
    void KVSChange(TObject* Sender);
    void KVSMINChange(TObject* Sender);
    void KVSMAXChange(TObject* Sender);
    void KVS1Change(TObject* Sender);
    void KVSMIN1Change(TObject* Sender);
    void KVSMAX1Change(TObject* Sender);
    void SREDChange(TObject* Sender);
    void SREDMINChange(TObject* Sender);
    void SREDMAXChange(TObject* Sender);
    void SRED1Change(TObject* Sender);
    void SREDMIN1Change(TObject* Sender);
    void SREDMAX11Change(TObject* Sender);

    // --- Valve type and valve kind (Dobor_zaworu_typ.cpp) ---
    // "Typ zaworu" on either tab shows the valve-type window modally.
    void LMDSpeedButton1Click(TObject* Sender);
    // A pick in the valve-type list runs the water input rules.
    void ComboBox15Click(TObject* Sender);
    // A kind other than the empty one enables the proposal and the parameter check.
    void ComboBox2Change(TObject* Sender);
    void ComboBox1Change(TObject* Sender);

    // --- Liquid of the other-liquids tab (Dobor_zaworu_ciecz.cpp) ---
    void DB111Click(TObject* Sender);
    // Copies the chosen liquid's properties into every ticked state (Button3).
    void Button3Click(TObject* Sender);
    // The mark that a liquid has been chosen: 0 until the first choice, 1 from
    // then on; kept in DB111's list field index, which its one field leaves free.
    int cieczWybrana() const { return DB111->ListFieldIndex(); }

private:
    void layout();
    void layoutWater();
    void layoutOtherLiquids();

public:
    // --- Input rules of the water tab; temperature limits and key filters of
    // both tabs (Dobor_zaworu_reguly*.cpp, Dobor_zaworu_temperatury.cpp,
    // Dobor_zaworu_klawisze.cpp) ---
    // The water input watcher, run by every water input and by Button2 and Button16.
    void Edit14Change(TObject* Sender);
    // Column routines of the nominal, minimal and maximal state.
    void Button8Click(TObject* Sender);
    void Button9Click(TObject* Sender);
    void Button10Click(TObject* Sender);
    // The diameters and the wall-thickness box follow "Znajomość średnic",
    // then the watcher runs (Button17).
    void Button11Click(TObject* Sender);
    void TCB1Click(TObject* Sender);
    void TCB2Click(TObject* Sender);
    void TCB3Click(TObject* Sender);
    void sredniceClick(TObject* Sender);
    void LMDCheckBox1Click(TObject* Sender);
    void Edit41Change(TObject* Sender);

    // --- Input rules of the other-liquids tab (Dobor_zaworu_reguly_inne.cpp) ---
    // The other-liquids input watcher, run by its 29 inputs and by Button5.
    void Edit59Change(TObject* Sender);
    // Column routines of the nominal, minimal and maximal state.
    void Button15Click(TObject* Sender);
    void Button13Click(TObject* Sender);
    void Button14Click(TObject* Sender);
    void TCB111Click(TObject* Sender);
    void TCB222Click(TObject* Sender);
    void TCB333Click(TObject* Sender);
    void srednice111Click(TObject* Sender);
    void LMDCheckBox2Click(TObject* Sender);
    void Edit42Change(TObject* Sender);

    // --- Resets (Dobor_zaworu_resety.cpp) ---
    // "Anulowanie obliczeń" of the water and of the other-liquids tab.
    void LMDButton1Click(TObject* Sender);
    void LMDButton2Click(TObject* Sender);
    // The water results reset (Button4).
    void Button4Click(TObject* Sender);

    // --- Units and pressure mode (Dobor_zaworu_jednostki.cpp) ---
    void CB1Change(TObject* Sender);
    void CB2Change(TObject* Sender);
    void CB3Change(TObject* Sender);
    void CB4Change(TObject* Sender);
    void CB111Change(TObject* Sender);
    void CB222Change(TObject* Sender);
    void CB333Change(TObject* Sender);
    // "abs." and "nadc." of the water tab, then of the other-liquids tab.
    void Panel1Click(TObject* Sender);
    void Panel2Click(TObject* Sender);
    void Panel4Click(TObject* Sender);
    void Panel3Click(TObject* Sender);
    // The range beside the temperatures follows the nominal p1 of the tab; the
    // check marks the range red and disables the tab's "OBLICZ" for a
    // temperature outside it. Steps of the tab's input watcher.
    void waterTemperatureLimit();
    void waterTemperatureCheck();
    void otherLiquidsTemperatureLimit();
    void otherLiquidsTemperatureCheck();
    // Key filters: digits, comma and Backspace; minus too for temperatures;
    // digits and Backspace for millimetres (Edit13KeyPress serves Edit13,
    // Edit41, Edit42, Edit43 and Edit44; Edit2's filter is s).
    void Edit1KeyPress(TObject* Sender, char32_t& Key);
    void s(TObject* Sender, char32_t& Key);
    void Edit3KeyPress(TObject* Sender, char32_t& Key);
    void Edit6KeyPress(TObject* Sender, char32_t& Key);
    void Edit14KeyPress(TObject* Sender, char32_t& Key);
    void Edit15KeyPress(TObject* Sender, char32_t& Key);
    void Edit16KeyPress(TObject* Sender, char32_t& Key);
    void Edit19KeyPress(TObject* Sender, char32_t& Key);
    void Edit20KeyPress(TObject* Sender, char32_t& Key);
    void Edit21KeyPress(TObject* Sender, char32_t& Key);
    void Edit22KeyPress(TObject* Sender, char32_t& Key);
    void Edit25KeyPress(TObject* Sender, char32_t& Key);
    void Edit13KeyPress(TObject* Sender, char32_t& Key);
    void Edit4KeyPress(TObject* Sender, char32_t& Key);
    void Edit5KeyPress(TObject* Sender, char32_t& Key);
    void Edit90KeyPress(TObject* Sender, char32_t& Key);
    void Edit91KeyPress(TObject* Sender, char32_t& Key);
    void Edit92KeyPress(TObject* Sender, char32_t& Key);
    void Edit93KeyPress(TObject* Sender, char32_t& Key);
    void Edit59KeyPress(TObject* Sender, char32_t& Key);
    void Edit60KeyPress(TObject* Sender, char32_t& Key);
    void Edit61KeyPress(TObject* Sender, char32_t& Key);
    void Edit64KeyPress(TObject* Sender, char32_t& Key);
    void Edit94KeyPress(TObject* Sender, char32_t& Key);
    void Edit95KeyPress(TObject* Sender, char32_t& Key);
    void Edit96KeyPress(TObject* Sender, char32_t& Key);
    void Edit97KeyPress(TObject* Sender, char32_t& Key);
    void Edit73KeyPress(TObject* Sender, char32_t& Key);
    void Edit74KeyPress(TObject* Sender, char32_t& Key);
    void Edit80KeyPress(TObject* Sender, char32_t& Key);
    void Edit70KeyPress(TObject* Sender, char32_t& Key);
    void Edit71KeyPress(TObject* Sender, char32_t& Key);
    void Edit79KeyPress(TObject* Sender, char32_t& Key);
    void Edit76KeyPress(TObject* Sender, char32_t& Key);
    void Edit77KeyPress(TObject* Sender, char32_t& Key);
    void Edit81KeyPress(TObject* Sender, char32_t& Key);
    void Edit65KeyPress(TObject* Sender, char32_t& Key);
    void Edit98KeyPress(TObject* Sender, char32_t& Key);
    void Edit99KeyPress(TObject* Sender, char32_t& Key);

private:
    void bindInputRules();
    // Sets the gauge flag (1 gauge, 0 absolute) and shows it on both tabs.
    void choosePressureMode(int gauge);
};

extern TForm4* Form4;

// The gauge-pressure flag of both tabs: 1 when p1 and p2 are typed as gauge
// pressures, 0 for absolute ones.
extern int Nadcisnienie;

}  // namespace duvo
