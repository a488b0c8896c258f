#include "sizing_form/Dobor_zaworu.h"

#include "sizing_form/LayoutGrid.h"

namespace duvo {

TForm4* Form4 = nullptr;

TForm4::TForm4(TComponent* Owner) : TForm(Owner, "Form4") {
    layout();
}

void TForm4::layout() {
    SetCaption("DUVO 2010-Dobór zaworu regulacyjnego");
    SetConstraints({800, 580, 0, 0});
    SetBorderIcons({true, true, false, false});
    SetPosition(TPosition::poMainFormCenter);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetKeyPreview(true);
    SetShowHint(true);
    SetColor(clBtnFace);
    SetFont(TFont{"Arial", 10, {true, false, false, false}, clBlack});

    MainMenu1 = new TMainMenu(this, "MainMenu1");
    SetMenu(MainMenu1);
    File1 = new TMenuItem(this, MainMenu1->Items(), "File1");
    File1->SetCaption("File");
    Otwrz1 = new TMenuItem(this, File1, "Otwrz1");
    Otwrz1->SetCaption("Otwórz");
    Otwrz1->SetShortCut(ShortCut(vkOf('O'), ssCtrl));
    Zapisz1 = new TMenuItem(this, File1, "Zapisz1");
    Zapisz1->SetCaption("Zapisz jako");
    Zapisz1->SetShortCut(ShortCut(vkOf('R'), ssCtrl));
    Zapisz1->SetEnabled(false);
    N1 = new TMenuItem(this, File1, "N1");
    N1->SetCaption("-");
    Zamknij2 = new TMenuItem(this, File1, "Zamknij2");
    Zamknij2->SetCaption("Zamknij");
    Pomoc1 = new TMenuItem(this, MainMenu1->Items(), "Pomoc1");
    Pomoc1->SetCaption("Pomoc");
    PlikPomocy1 = new TMenuItem(this, Pomoc1, "PlikPomocy1");
    PlikPomocy1->SetCaption("Plik Pomocy");
    PlikPomocy1->SetShortCut(ShortCut(VK_F1));
    SetClientSize(792, 534);

    PageControl1 = new TPageControl(this, this, "PageControl1");
    PageControl1->SetAlign(TAlign::alClient);
    PageControl1->SetTabPosition(TTabPosition::tpLeft);
    PageControl1->SetHint("Parametry wejściowe stanu maksymalnego");
    TabSheet1 = new TTabSheet(this, PageControl1, "TabSheet1");
    TabSheet1->SetCaption("     Woda     ");
    TabSheet3 = new TTabSheet(this, PageControl1, "TabSheet3");
    TabSheet3->SetCaption("   Inne Ciecze   ");
    PageControl1->SetActivePage(TabSheet1);
    layoutWater();
    layoutOtherLiquids();

    // One list for both tabs, lying over the page beside their "Typ zaworu"
    // buttons; the tabs on the left edge push a page's contents right.
    DBLookupComboBox1 = new TComboBox(this, this, "DBLookupComboBox1");
    DBLookupComboBox1->SetBounds(grid::kPageLeft + grid::kGroupLeft + grid::kValveTypeListLeft,
                                 grid::kPageTop + grid::rowTop(8) + 1, grid::kValveTypeListWidth,
                                 grid::kRowHeight);
    DBLookupComboBox1->SetStyle(TComboBoxStyle::csDropDownList);

    Panel11 = new TPanel(this, this, "Panel11");
    Panel11->SetBounds(276, 227, 240, 80);
    Panel11->SetBevelInner(TBevelCut::bvLowered);
    Panel11->SetVisible(false);
    Label114 = new TLabel(this, Panel11, "Label114");
    Label114->SetCaption("OBLICZANIE");
    Label114->SetLeft((240 - Label114->Width()) / 2);
    Label114->SetTop(14);
    ProgressBar1 = new TProgressBar(this, Panel11, "ProgressBar1");
    ProgressBar1->SetBounds(16, 44, 208, 18);
    ProgressBar1->SetRange(0, 100);

    Timer1 = new TTimer(this, "Timer1");
    Timer1->SetInterval(1200);

    OpenDialog1 = new TOpenDialog(this, "OpenDialog1");
    OpenDialog1->SetFilter("Plik tekstowy (*.txt)|*.txt");
    OpenDialog1->SetDefaultExt(".txt");
    SaveDialog1 = new TSaveDialog(this, "SaveDialog1");
    SaveDialog1->SetFilter("Plik tekstowy (*.txt)|*.txt");
    SaveDialog1->SetDefaultExt(".txt");
    SaveDialog1->SetOverwritePrompt(true);

    OnCreate = bind(this, &TForm4::FormCreate);
    OnClose = bind(this, &TForm4::FormClose);
    OnKeyDown = bind(this, &TForm4::FormKeyDown);
    PlikPomocy1->OnClick = bind(this, &TForm4::PlikPomocy1Click);
    Zamknij2->OnClick = bind(this, &TForm4::Zamknij2Click);
    Timer1->OnTimer = bind(this, &TForm4::Timer1Timer);
    Otwrz1->OnClick = bind(this, &TForm4::Otwrz1Click);
    Zapisz1->OnClick = bind(this, &TForm4::Zapisz1Click);
    LMDButton3->OnClick = bind(this, &TForm4::LMDButton3Click);
    LMDButton4->OnClick = bind(this, &TForm4::LMDButton4Click);
    BitBtn1->OnClick = bind(this, &TForm4::BitBtn1Click);
    BitBtn3->OnClick = bind(this, &TForm4::BitBtn3Click);
    Button1->OnClick = bind(this, &TForm4::Button1Click);
    BitBtn4->OnClick = bind(this, &TForm4::BitBtn4Click);
    KVS->OnChange = bind(this, &TForm4::KVSChange);
    KVSMIN->OnChange = bind(this, &TForm4::KVSMINChange);
    KVSMAX->OnChange = bind(this, &TForm4::KVSMAXChange);
    KVS1->OnChange = bind(this, &TForm4::KVS1Change);
    KVSMIN1->OnChange = bind(this, &TForm4::KVSMIN1Change);
    KVSMAX1->OnChange = bind(this, &TForm4::KVSMAX1Change);
    SRED->OnChange = bind(this, &TForm4::SREDChange);
    SREDMIN->OnChange = bind(this, &TForm4::SREDMINChange);
    SREDMAX->OnChange = bind(this, &TForm4::SREDMAXChange);
    SRED1->OnChange = bind(this, &TForm4::SRED1Change);
    SREDMIN1->OnChange = bind(this, &TForm4::SREDMIN1Change);
    SREDMAX11->OnChange = bind(this, &TForm4::SREDMAX11Change);
    LMDSpeedButton1->OnClick = bind(this, &TForm4::LMDSpeedButton1Click);
    LMDSpeedButton2->OnClick = bind(this, &TForm4::LMDSpeedButton1Click);
    DBLookupComboBox1->OnClick = bind(this, &TForm4::ComboBox15Click);
    ComboBox2->OnChange = bind(this, &TForm4::ComboBox2Change);
    ComboBox1->OnChange = bind(this, &TForm4::ComboBox1Change);
    DB111->OnClick = bind(this, &TForm4::DB111Click);
    Button3->OnClick = bind(this, &TForm4::Button3Click);
    LMDButton1->OnClick = bind(this, &TForm4::LMDButton1Click);
    LMDButton2->OnClick = bind(this, &TForm4::LMDButton2Click);
    Button4->OnClick = bind(this, &TForm4::Button4Click);
    CB1->OnChange = bind(this, &TForm4::CB1Change);
    CB2->OnChange = bind(this, &TForm4::CB2Change);
    CB3->OnChange = bind(this, &TForm4::CB3Change);
    CB4->OnChange = bind(this, &TForm4::CB4Change);
    CB111->OnChange = bind(this, &TForm4::CB111Change);
    CB222->OnChange = bind(this, &TForm4::CB222Change);
    CB333->OnChange = bind(this, &TForm4::CB333Change);
    Panel1->OnClick = bind(this, &TForm4::Panel1Click);
    Panel2->OnClick = bind(this, &TForm4::Panel2Click);
    Panel4->OnClick = bind(this, &TForm4::Panel4Click);
    Panel3->OnClick = bind(this, &TForm4::Panel3Click);
    bindInputRules();
}

}  // namespace duvo
