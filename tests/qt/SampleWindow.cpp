#include "qt/SampleWindow.h"

namespace duvo::test {

namespace {

TFont arialBold() {
    TFont f;
    f.Name = "Arial";
    f.Size = 10;
    f.Style.Bold = true;
    f.Color = clBlack;
    return f;
}

TEdit* edit(TForm* form, TWinControl* parent, const char* name, int left, int top, const char* hint) {
    auto* e = new TEdit(form, parent, name);
    e->SetBounds(left, top, 80, 21);
    e->SetHint(hint);
    return e;
}

TLabel* label(TForm* form, TWinControl* parent, const char* name, int left, int top, const char* caption) {
    auto* l = new TLabel(form, parent, name);
    l->SetLeft(left);
    l->SetTop(top);
    l->SetCaption(caption);
    return l;
}

}  // namespace

TSampleWindow::TSampleWindow(TComponent* Owner) : TForm(Owner, "SampleWindow") {
    layout();
}

void TSampleWindow::layout() {
    SetCaption("DUVO 2010-Dobór zaworu regulacyjnego");
    SetFont(arialBold());
    SetColor(clBtnFace);
    SetShowHint(true);
    SetKeyPreview(true);
    SetBorderIcons({true, true, false, false});
    SetConstraints({800, 580, 0, 0});

    MainMenu1 = new TMainMenu(this, "MainMenu1");
    File1 = new TMenuItem(this, MainMenu1->Items(), "File1");
    File1->SetCaption("File");
    Otwrz1 = new TMenuItem(this, File1, "Otwrz1");
    Otwrz1->SetCaption("Otwórz");
    Otwrz1->SetShortCut(ShortCut(vkOf('O'), ssCtrl));
    Otwrz1->SetHint("Otwarcie zapisanego doboru");
    N1 = new TMenuItem(this, File1, "N1");
    N1->SetCaption("-");
    Zamknij2 = new TMenuItem(this, File1, "Zamknij2");
    Zamknij2->SetCaption("Zamknij");
    Pomoc1 = new TMenuItem(this, MainMenu1->Items(), "Pomoc1");
    Pomoc1->SetCaption("Pomoc");
    PlikPomocy1 = new TMenuItem(this, Pomoc1, "PlikPomocy1");
    PlikPomocy1->SetCaption("Plik Pomocy");
    PlikPomocy1->SetShortCut(ShortCut(VK_F1));
    SetMenu(MainMenu1);
    SetClientSize(792, 534);

    PageControl1 = new TPageControl(this, this, "PageControl1");
    PageControl1->SetBounds(0, 0, 792, 515);
    PageControl1->SetTabPosition(TTabPosition::tpLeft);
    PageControl1->SetHint("Parametry wejściowe stanu maksymalnego");
    TabSheet1 = new TTabSheet(this, PageControl1, "TabSheet1");
    TabSheet1->SetCaption("     Woda     ");
    TabSheet3 = new TTabSheet(this, PageControl1, "TabSheet3");
    TabSheet3->SetCaption("   Inne Ciecze   ");

    GroupBox1 = new TGroupBox(this, TabSheet1, "GroupBox1");
    GroupBox1->SetBounds(6, 4, 745, 210);
    GroupBox1->SetCaption("Dane wejściowe");
    GroupBox1->SetColor(clActiveBorder);
    TCB1 = new TCheckBox(this, GroupBox1, "TCB1");
    TCB1->SetBounds(110, 22, 140, 17);
    TCB1->SetCaption("Stan minimalny");
    TCB2 = new TCheckBox(this, GroupBox1, "TCB2");
    TCB2->SetBounds(260, 22, 140, 17);
    TCB2->SetCaption("Stan nominalny");
    TCB2->SetChecked(true);
    TCB3 = new TCheckBox(this, GroupBox1, "TCB3");
    TCB3->SetBounds(410, 22, 150, 17);
    TCB3->SetCaption("Stan maksymalny");
    Label1 = label(this, GroupBox1, "Label1", 12, 52, "Ciśnienie p1");
    Label2 = label(this, GroupBox1, "Label2", 12, 82, "Ciśnienie p2");
    Edit14 = edit(this, GroupBox1, "Edit14", 110, 50, "Parametry wejściowe stanu minimalnego");
    Edit1 = edit(this, GroupBox1, "Edit1", 260, 50, "Parametry wejściowe");
    Edit20 = edit(this, GroupBox1, "Edit20", 410, 50, "Parametry wejściowe stanu maksymalnego");
    Edit15 = edit(this, GroupBox1, "Edit15", 110, 80, "Parametry wejściowe stanu minimalnego");
    Edit2 = edit(this, GroupBox1, "Edit2", 260, 80, "Parametry wejściowe");
    Edit21 = edit(this, GroupBox1, "Edit21", 410, 80, "Parametry wejściowe stanu maksymalnego");
    for (TEdit* e : {Edit14, Edit15, Edit20, Edit21}) {
        e->SetEnabled(false);
        e->SetColor(cl3DLight);
    }
    Edit1->SetMaxLength(8);
    CB1 = new TComboBox(this, GroupBox1, "CB1");
    CB1->SetBounds(560, 50, 70, 21);
    CB1->SetStyle(TComboBoxStyle::csDropDownList);
    CB1->Items().Add("kPa");
    CB1->Items().Add("bar");
    CB1->SetItemIndex(0);
    CB1->SetHint("Zamiana jednostek ciśnienia");
    CB4 = new TComboBox(this, GroupBox1, "CB4");
    CB4->SetBounds(560, 80, 70, 21);
    CB4->Items().Add("K");
    CB4->Items().Add("*C");
    CB4->SetItemIndex(1);
    BitBtn1 = new TBitBtn(this, GroupBox1, "BitBtn1");
    BitBtn1->SetBounds(110, 160, 120, 30);
    BitBtn1->SetCaption("OBLICZ");
    BitBtn2 = new TBitBtn(this, GroupBox1, "BitBtn2");
    BitBtn2->SetBounds(110, 160, 120, 30);
    BitBtn2->SetCaption("OBLICZ");
    BitBtn2->SetEnabled(false);
    LMDButton1 = new TButton(this, GroupBox1, "LMDButton1");
    LMDButton1->SetBounds(260, 160, 200, 30);
    LMDButton1->SetCaption("Anulowanie obliczeń");
    Button2 = new TButton(this, GroupBox1, "Button2");
    Button2->SetVisible(false);

    GroupBox2 = new TGroupBox(this, TabSheet1, "GroupBox2");
    GroupBox2->SetBounds(6, 220, 745, 280);
    GroupBox2->SetCaption("Wyniki obliczeń");
    GroupBox2->SetColor(clActiveBorder);
    Label3 = label(this, GroupBox2, "Label3", 12, 30, "Kv [m3/h]");
    Edit26 = edit(this, GroupBox2, "Edit26", 110, 28, "Wynik obliczeń");
    Edit26->SetReadOnly(true);
    Edit26->SetTabStop(false);
    Edit26->SetText("12,5");
    KVS = new TComboBox(this, GroupBox2, "KVS");
    KVS->SetBounds(260, 28, 80, 21);
    KVS->SetStyle(TComboBoxStyle::csDropDownList);
    for (const char* s : {"", "10", "16", "2,5", "25", "4", "6,3"}) {
        KVS->Items().Add(s);
    }
    ComboBox5 = new TComboBox(this, GroupBox2, "ComboBox5");
    ComboBox5->SetBounds(260, 28, 80, 21);
    ComboBox5->SetEnabled(false);
    Label120 = label(this, GroupBox2, "Label120", 12, 64, "Prędkość 3,5 m/s");
    Label120->SetColor(clRed);
    Label121 = label(this, GroupBox2, "Label121", 260, 64, "Skok 48 %");
    Label121->SetColor(clActiveBorder);
    E13 = new TMemo(this, GroupBox2, "E13");
    E13->SetBounds(12, 90, 330, 60);
    E13->SetReadOnly(true);
    E13->SetFontColor(clGreen);
    E13->SetText("Przepływ turbulentny\r\nBrak kawitacji");
    E13->SetHint("Charakter przepływu medium");
    ComboBox2 = new TComboBox(this, GroupBox2, "ComboBox2");
    ComboBox2->SetBounds(12, 160, 200, 21);
    ComboBox2->SetStyle(TComboBoxStyle::csDropDownList);
    for (const char* s : {"", "Zawór grzybkowy", "Zawór kulowy", "Przepustnica"}) {
        ComboBox2->Items().Add(s);
    }
    Image1 = new TImage(this, GroupBox2, "Image1");
    Image1->SetBounds(560, 20, 170, 120);
    Image1->SetStretch(true);
    Image1->SetProportional(true);

    ListBox1 = new TListBox(this, TabSheet3, "ListBox1");
    ListBox1->SetBounds(8, 8, 150, 120);
    ListBox1->SetSorted(true);
    for (const char* s : {"Woda", "Glikol", "Alkohol etylowy", "Ropa naftowa", "Łój"}) {
        ListBox1->Items().Add(s);
    }
    CheckListBox1 = new TCheckListBox(this, TabSheet3, "CheckListBox1");
    CheckListBox1->SetBounds(170, 8, 150, 120);
    for (const char* s : {"24 V AC", "230 V AC", "24 V DC"}) {
        CheckListBox1->Items().Add(s);
    }
    CheckListBox1->SetChecked(1, true);
    ColorBox1 = new TColorBox(this, TabSheet3, "ColorBox1");
    ColorBox1->SetBounds(330, 8, 170, 22);
    ColorBox1->SetSelected(clActiveBorder);
    MonthCalendar1 = new TMonthCalendar(this, TabSheet3, "MonthCalendar1");
    MonthCalendar1->SetBounds(330, 40, 230, 170);
    MonthCalendar1->SetWeekNumbers(true);
    ScrollBox1 = new TScrollBox(this, TabSheet3, "ScrollBox1");
    ScrollBox1->SetBounds(8, 140, 312, 120);
    Panel1 = new TPanel(this, ScrollBox1, "Panel1");
    Panel1->SetBounds(4, 4, 280, 200);
    Panel1->SetCaption("Zamówienie");
    Panel1->SetColor(clWhite);
    StaticText1 = new TStaticText(this, TabSheet3, "StaticText1");
    StaticText1->SetLeft(8);
    StaticText1->SetTop(270);
    StaticText1->SetCaption("Współczynnik Fl zależy od typu zaworu");
    LMDSpeedButton1 = new TSpeedButton(this, TabSheet3, "LMDSpeedButton1");
    LMDSpeedButton1->SetBounds(8, 300, 120, 25);
    LMDSpeedButton1->SetCaption("Typ zaworu");
    Bevel1 = new TBevel(this, TabSheet3, "Bevel1");
    Bevel1->SetBounds(8, 335, 550, 2);
    Bevel1->SetShape(TBevelShape::bsTopLine);

    Panel11 = new TPanel(this, this, "Panel11");
    Panel11->SetBounds(250, 200, 300, 80);
    Panel11->SetVisible(false);
    Label114 = label(this, Panel11, "Label114", 100, 12, "OBLICZANIE");
    ProgressBar1 = new TProgressBar(this, Panel11, "ProgressBar1");
    ProgressBar1->SetBounds(20, 45, 260, 16);
    ProgressBar1->SetPosition(40);

    Panel2 = new TPanel(this, this, "Panel2");
    Panel2->SetBounds(0, 515, 792, 19);
    Panel2->SetBevelOuter(TBevelCut::bvNone);
    StatusBar1 = new TStatusBar(this, Panel2, "StatusBar1");

    Timer1 = new TTimer(this, "Timer1");
    Timer1->SetEnabled(false);

    Edit1->OnChange = bind(this, &TSampleWindow::Edit14Change);
    Edit2->OnChange = bind(this, &TSampleWindow::Edit14Change);
    Edit1->OnKeyPress = bind(this, &TSampleWindow::Edit14KeyPress);
    Edit2->OnKeyPress = bind(this, &TSampleWindow::Edit14KeyPress);
    Button2->OnClick = bind(this, &TSampleWindow::Button2Click);
    BitBtn1->OnClick = bind(this, &TSampleWindow::BitBtn1Click);
    TCB1->OnClick = bind(this, &TSampleWindow::TCB1Click);
    Otwrz1->OnClick = bind(this, &TSampleWindow::Otwrz1Click);
    ComboBox2->OnChange = bind(this, &TSampleWindow::ComboBox2Change);
    OnKeyDown = bind(this, &TSampleWindow::FormKeyDown);
}

void TSampleWindow::Edit14Change(TObject*) {
    ++changes;
    Button2->Click();
}

void TSampleWindow::Edit14KeyPress(TObject*, char32_t& Key) {
    if (!((Key >= U'0' && Key <= U'9') || Key == U',' || Key == kCharBackspace)) {
        Key = 0;
    }
}

void TSampleWindow::Button2Click(TObject*) {
    ++routineRuns;
    BitBtn2->SetVisible(true);
    bool complete = !Edit1->Text().empty() && !Edit2->Text().empty();
    BitBtn1->SetEnabled(complete);
    BitBtn2->SetVisible(!complete);
}

void TSampleWindow::BitBtn1Click(TObject*) {
    ++calculations;
    ComboBox5->SetVisible(false);
    KVS->SetItemIndex(2);
}

void TSampleWindow::TCB1Click(TObject*) {
    for (TEdit* e : {Edit14, Edit15}) {
        e->SetEnabled(TCB1->Checked());
        e->SetColor(TCB1->Checked() ? clWindow : cl3DLight);
    }
}

void TSampleWindow::Otwrz1Click(TObject*) {
    ++opened;
}

void TSampleWindow::ComboBox2Change(TObject*) {
    ++kindChanges;
}

void TSampleWindow::FormKeyDown(TObject*, std::uint16_t& Key, TShiftState) {
    if (Key == VK_DOWN) {
        ++previewDowns;
        Key = 1;
        SelectNext(ActiveControl(), true, true);
    }
}

TSampleDialog::TSampleDialog(TComponent* Owner) : TForm(Owner, "SampleDialog") {
    SetCaption("Nowy rodzaj zaworu");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(300, 110);
    Label1 = new TLabel(this, this, "Label1");
    Label1->SetLeft(12);
    Label1->SetTop(12);
    Label1->SetCaption("Nazwa rodzaju:");
    Edit1 = new TEdit(this, this, "Edit1");
    Edit1->SetBounds(12, 32, 270, 21);
    OK = new TButton(this, this, "OK");
    OK->SetBounds(120, 72, 75, 25);
    OK->SetCaption("OK");
    OK->SetModalResult(mrOk);
    OK->SetDefault(true);
    Anuluj = new TButton(this, this, "Anuluj");
    Anuluj->SetBounds(205, 72, 75, 25);
    Anuluj->SetCaption("Anuluj");
    Anuluj->SetModalResult(mrCancel);
}

}  // namespace duvo::test
