#pragma once
// The parameter-check window: the regulation condition of each ticked state,
// the pressure drop across the chosen valve and the outlet pressure after it
// at the nominal state, and the authority of the chosen valve, which go into
// the order sheet. The sizing window's "Kontrola parametrów" hands the nominal
// state over and shows it.

#include "sizing/TabState.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/Panel.h"

namespace duvo {

class TForm39 : public TForm {
public:
    explicit TForm39(TComponent* Owner);

    TPanel* Panel1;

    // --- "Dane wejściowe": the nominal state as typed, with its units ---
    TGroupBox* GroupBox1;
    TEdit* Edit1;  // p1
    TLabel* Label13;
    TEdit* Edit2;  // p2
    TLabel* Label5;
    TEdit* Edit3;      // Q
    TLabel* Label218;  // "m /h" or "l/min"
    TLabel* Label19;   // the raised "3" of "m /h"
    TEdit* Edit6;      // T
    TLabel* Label7;
    TComboBox* KVSk;  // the chosen Kvs
    TEdit* Edit7;     // design pressure drop
    TLabel* Label8;   // its unit, the unit of p1
    TEdit* Edit9;     // design valve authority, the one input
    TMemo* E13;       // regulation condition nominal, minimal, maximal
    TMemo* E14;
    TMemo* E15;
    TButton* LMDButton3;  // "Oblicz spadek napięcia"

    // --- "Wynik obliczeń" ---
    TGroupBox* GroupBox2;
    TEdit* Edit4;  // pressure drop across the chosen valve
    TLabel* Label15;
    TEdit* Edit5;  // outlet pressure after it
    TLabel* Label16;
    TButton* LMDButton2;  // "Oblicz autorytet zaworu dobranego"
    TEdit* Edit8;         // authority of the chosen valve
    TMemo* E16;           // its range verdict
    TButton* LMDButton1;  // "Zamknij"

    // The sizing window's tab that made the last hand-off: its density, flow,
    // kind and state boxes serve the check whichever tab is active later.
    Tab handOffTab = Tab::Water;

    void LMDButton3Click(TObject* Sender);
    void LMDButton2Click(TObject* Sender);
    void Edit9Change(TObject* Sender);
    void Edit9KeyPress(TObject* Sender, char32_t& Key);
    void KVSkChange(TObject* Sender);
    void LMDButton1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void layout();
};

extern TForm39* Form39;

}  // namespace duvo
