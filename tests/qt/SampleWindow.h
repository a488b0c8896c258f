#pragma once
// A window written the way the program's windows are, holding every control
// class of the model, for the front's tests and for looking at on a display.

#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ColorBox.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Memo.h"
#include "ui/Menu.h"
#include "ui/MonthCalendar.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"
#include "ui/Timer.h"

namespace duvo::test {

class TSampleWindow : public TForm {
public:
    explicit TSampleWindow(TComponent* Owner);

    TMainMenu* MainMenu1;
    TMenuItem* File1;
    TMenuItem* Otwrz1;
    TMenuItem* N1;
    TMenuItem* Zamknij2;
    TMenuItem* Pomoc1;
    TMenuItem* PlikPomocy1;
    TPageControl* PageControl1;
    TTabSheet* TabSheet1;
    TTabSheet* TabSheet3;
    TGroupBox* GroupBox1;
    TCheckBox* TCB1;
    TCheckBox* TCB2;
    TCheckBox* TCB3;
    TLabel* Label1;
    TLabel* Label2;
    TEdit* Edit14;
    TEdit* Edit1;
    TEdit* Edit20;
    TEdit* Edit15;
    TEdit* Edit2;
    TEdit* Edit21;
    TComboBox* CB1;
    TComboBox* CB4;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
    TButton* LMDButton1;
    TButton* Button2;
    TGroupBox* GroupBox2;
    TLabel* Label3;
    TEdit* Edit26;
    TComboBox* KVS;
    TComboBox* ComboBox5;
    TLabel* Label120;
    TLabel* Label121;
    TMemo* E13;
    TComboBox* ComboBox2;
    TListBox* ListBox1;
    TCheckListBox* CheckListBox1;
    TColorBox* ColorBox1;
    TMonthCalendar* MonthCalendar1;
    TScrollBox* ScrollBox1;
    TPanel* Panel1;
    TStaticText* StaticText1;
    TSpeedButton* LMDSpeedButton1;
    TBevel* Bevel1;
    TImage* Image1;
    TPanel* Panel11;
    TLabel* Label114;
    TProgressBar* ProgressBar1;
    TPanel* Panel2;
    TStatusBar* StatusBar1;
    TTimer* Timer1;

    // What the handlers saw.
    int changes = 0;
    int routineRuns = 0;
    int calculations = 0;
    int opened = 0;
    int kindChanges = 0;
    int previewDowns = 0;

    void Edit14Change(TObject* Sender);
    void Edit14KeyPress(TObject* Sender, char32_t& Key);
    void Button2Click(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void TCB1Click(TObject* Sender);
    void Otwrz1Click(TObject* Sender);
    void ComboBox2Change(TObject* Sender);
    void FormKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);

private:
    void layout();
};

// A modal dialog with OK and Anuluj.
class TSampleDialog : public TForm {
public:
    explicit TSampleDialog(TComponent* Owner);

    TLabel* Label1;
    TEdit* Edit1;
    TButton* OK;
    TButton* Anuluj;
};

}  // namespace duvo::test
