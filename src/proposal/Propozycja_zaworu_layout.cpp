#include "proposal/Propozycja_zaworu.h"

#include <string>

namespace duvo {

TForm5* Form5 = nullptr;

namespace {

constexpr int kRowHeight = 21;
constexpr int kToolButton = 33;

// The values of a filter or an option list: a drop-down list without free text.
TComboBox* list(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top, int width,
                bool sorted) {
    auto* c = new TComboBox(owner, parent, name);
    c->SetBounds(left, top, width, kRowHeight);
    c->SetStyle(TComboBoxStyle::csDropDownList);
    c->SetSorted(sorted);
    c->SetDropDownCount(12);
    return c;
}

// The disabled twin laid over a list while the list is rebuilt; created after
// it, so that it lies above.
TComboBox* cover(TComponent* owner, const std::string& name, const TComboBox* covered, bool shown) {
    auto* c = new TComboBox(owner, covered->Parent(), name);
    c->SetBounds(covered->Left(), covered->Top(), covered->Width(), covered->Height());
    c->SetStyle(TComboBoxStyle::csDropDownList);
    c->SetEnabled(false);
    c->SetVisible(shown);
    return c;
}

TLabel* label(TComponent* owner, TWinControl* parent, const std::string& name, const std::string& caption,
              int left, int top) {
    auto* l = new TLabel(owner, parent, name);
    l->SetLeft(left);
    l->SetTop(top);
    l->SetCaption(caption);
    return l;
}

// A caption over a list, at the list's left edge.
TLabel* above(TComponent* owner, const std::string& name, const std::string& caption, const TControl* list) {
    return label(owner, list->Parent(), name, caption, list->Left(), list->Top() - 16);
}

// A caption right of a list, on its text line.
TLabel* beside(TComponent* owner, const std::string& name, const std::string& caption, const TControl* list) {
    return label(owner, list->Parent(), name, caption, list->Left() + list->Width() + 4, list->Top() + 4);
}

// A small part of a caption, raised or lowered, that stands after `prefix`
// of the caption of `base` ("3" of "m /h" after "m").
TLabel* index(TComponent* owner, const std::string& name, const std::string& text, const TLabel* base,
              const std::string& prefix, bool raised) {
    auto* l = new TLabel(owner, base->Parent(), name);
    TFont f = base->Font();
    f.Size = 6;
    l->SetFont(f);
    int width = 0;
    int height = 0;
    measureCaption(prefix, base->Font(), width, height);
    l->SetLeft(base->Left() + width);
    l->SetTop(base->Top() + (raised ? -3 : 6));
    l->SetCaption(text);
    return l;
}

TListBox* listBox(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top,
                  int width, int height, bool sorted) {
    auto* l = new TListBox(owner, parent, name);
    l->SetBounds(left, top, width, height);
    l->SetSorted(sorted);
    return l;
}

TSpeedButton* toolButton(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top,
                         const std::string& picture, const std::string& hint) {
    auto* b = new TSpeedButton(owner, parent, name);
    b->SetBounds(left, top, kToolButton, kToolButton);
    b->SetGlyph(TPicture::embedded("pictures/" + picture));
    b->SetHint(hint);
    return b;
}

TButton* routine(TComponent* owner, TWinControl* parent, const std::string& name) {
    auto* b = new TButton(owner, parent, name);
    b->SetCaption(name);
    b->SetVisible(false);
    return b;
}

}  // namespace

TForm5::TForm5(TComponent* Owner) : TForm(Owner, "Form5") {
    layout();
}

void TForm5::layout() {
    SetCaption("DUVO 2010-Propozycja zaworu i siłownika");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetKeyPreview(true);
    SetBorderIcons(TBorderIcons{true, true, false, false});
    SetConstraints(TSizeConstraints{800, 585, 0, 0});
    SetShowHint(true);
    SetFont(TFont{"Arial", 9, TFontStyles{}, clWindowText});

    MainMenu1 = new TMainMenu(this, "MainMenu1");
    SetMenu(MainMenu1);
    Plik1 = new TMenuItem(this, MainMenu1->Items(), "Plik1");
    Plik1->SetCaption("Plik");
    Zamknij2 = new TMenuItem(this, Plik1, "Zamknij2");
    Zamknij2->SetCaption("Zamknij");
    SetBounds(350, 158, Width(), Height());
    SetClientSize(793, 537);
    SetAutoSize(true);

    Panel2 = new TPanel(this, this, "Panel2");
    Panel2->SetBounds(0, 0, 793, 41);
    SpeedButton1 = toolButton(this, Panel2, "SpeedButton1", 8, 4, "propozycja/formularz.png",
                              "Przenieś zawór i siłownik do formularza zamówienia");
    SpeedButton1->SetEnabled(false);
    Zawor = toolButton(this, Panel2, "Zawor", 52, 4, "menu/nowy_zawor.png", "Katalog zaworów");
    Silownik = toolButton(this, Panel2, "Silownik", 88, 4, "menu/nowy_silownik.png", "Katalog siłowników");
    LMDSpeedButton3 = toolButton(this, Panel2, "LMDSpeedButton3", 132, 4, "propozycja/strona.png",
                                 "Strona internetowa producenta");
    LMDSpeedButton2 =
        toolButton(this, Panel2, "LMDSpeedButton2", 168, 4, "menu/kontakt.png", "Napisz do producenta");
    LMDSpeedButton1 = toolButton(this, Panel2, "LMDSpeedButton1", 204, 4, "menu/pomoc.png", "Pomoc");
    Image1 = new TImage(this, Panel2, "Image1");
    Image1->SetBounds(560, 2, 225, 37);
    Image1->LoadFromEmbedded("pictures/logo.png");
    Image1->SetStretch(true);
    Image1->SetProportional(true);

    GroupBox1 = new TGroupBox(this, this, "GroupBox1");
    GroupBox1->SetBounds(8, 48, 777, 94);
    GroupBox1->SetCaption("Dobór zaworu");
    GroupBox1->SetColor(clActiveBorder);
    CheckBox2 = new TCheckBox(this, GroupBox1, "CheckBox2");
    CheckBox2->SetBounds(12, 18, 130, 17);
    CheckBox2->SetCaption("Wybór zaworu");
    ComboBox6 = list(this, GroupBox1, "ComboBox6", 12, 60, 190, true);
    SRED = list(this, GroupBox1, "SRED", 216, 60, 80, true);
    KVS = list(this, GroupBox1, "KVS", 336, 60, 80, false);
    Przylacze = list(this, GroupBox1, "Przylacze", 472, 60, 190, true);
    for (TComboBox* filter : {ComboBox6, SRED, KVS, Przylacze}) {
        filter->SetEnabled(false);
    }
    Label18 = above(this, "Label18", "Rodzaj zaworu regulacyjnego", ComboBox6);
    Label77 = above(this, "Label77", "Średnica zaworu", SRED);
    Label196 = beside(this, "Label196", "mm", SRED);
    Label76 = above(this, "Label76", "Wsp.Kvs", KVS);
    Label208 = beside(this, "Label208", "m /h", KVS);
    Label211 = index(this, "Label211", "3", Label208, "m", true);
    Label100 = above(this, "Label100", "Rodzaj przyłącza", Przylacze);
    for (TLabel* caption : {Label18, Label77, Label196, Label76, Label208, Label211, Label100}) {
        caption->SetEnabled(false);
    }
    Button11 = new TSpeedButton(this, GroupBox1, "Button11");
    Button11->SetBounds(680, 14, 85, 34);
    Button11->SetCaption("Pokaż");
    Button11->SetGlyph(TPicture::embedded("pictures/propozycja/pokaz.png"));
    Button11->SetHint("Pokaż zawory spełniające wybrane warunki");
    Button11->SetEnabled(false);
    SpeedButton4 = toolButton(this, GroupBox1, "SpeedButton4", 706, 52, "propozycja/wyczysc.png",
                              "Wyczyść warunki wyboru zaworu");
    SpeedButton4->SetEnabled(false);
    ComboBox4 = cover(this, "ComboBox4", ComboBox6, false);
    ComboBox5 = cover(this, "ComboBox5", SRED, false);
    ComboBox10 = cover(this, "ComboBox10", KVS, false);
    ComboBox11 = cover(this, "ComboBox11", Przylacze, false);
    ComboBox12 = list(this, GroupBox1, "ComboBox12", 0, 0, 80, true);
    ComboBox12->SetVisible(false);

    Panel1 = new TPanel(this, this, "Panel1");
    Panel1->SetBounds(8, 150, 180, 24);
    Panel1->SetCaption("Dostępne zawory");
    Panel1->SetColor(clActiveBorder);
    ListBox5 = listBox(this, this, "ListBox5", 8, 174, 180, 355, true);
    ListBox6 = listBox(this, this, "ListBox6", 8, 174, 180, 355, false);
    ListBox6->SetVisible(false);
    ListBox7 = listBox(this, this, "ListBox7", 8, 174, 180, 355, false);

    GroupBox2 = new TGroupBox(this, this, "GroupBox2");
    GroupBox2->SetBounds(196, 150, 589, 94);
    GroupBox2->SetCaption("Dobór siłownika");
    GroupBox2->SetColor(clActiveBorder);
    CheckBox1 = new TCheckBox(this, GroupBox2, "CheckBox1");
    CheckBox1->SetBounds(12, 18, 130, 17);
    CheckBox1->SetCaption("Wybór siłownika");
    ComboBox1 = list(this, GroupBox2, "ComboBox1", 12, 60, 200, true);
    ComboBox2 = list(this, GroupBox2, "ComboBox2", 226, 60, 170, true);
    ComboBox3 = list(this, GroupBox2, "ComboBox3", 410, 60, 120, true);
    Label13 = above(this, "Label13", "Sterowanie siłownika", ComboBox1);
    Label19 = above(this, "Label19", "Sprzężenie zwrotne", ComboBox2);
    Label14 = above(this, "Label14", "Napięcie zasilania", ComboBox3);
    for (TControl* filter :
         std::initializer_list<TControl*>{ComboBox1, ComboBox2, ComboBox3, Label13, Label19, Label14}) {
        filter->SetEnabled(false);
    }
    LMDComboBox1 = cover(this, "LMDComboBox1", ComboBox1, true);
    LMDComboBox2 = cover(this, "LMDComboBox2", ComboBox2, true);
    LMDComboBox3 = cover(this, "LMDComboBox3", ComboBox3, true);
    SpeedButton2 = toolButton(this, GroupBox2, "SpeedButton2", 544, 48, "propozycja/wyczysc.png",
                              "Wyczyść warunki wyboru siłownika");
    SpeedButton2->SetEnabled(false);

    PG1 = new TPageControl(this, this, "PG1");
    PG1->SetBounds(196, 252, 444, 277);
    PG1->SetVisible(false);
    PG11 = new TTabSheet(this, PG1, "PG11");
    PG11->SetCaption("   Zawór   ");
    CBP5 = list(this, PG11, "CBP5", 150, 16, 200, true);
    CBP1 = list(this, PG11, "CBP1", 150, 48, 90, true);
    CBP2 = list(this, PG11, "CBP2", 150, 80, 90, true);
    CBP3 = list(this, PG11, "CBP3", 150, 112, 200, true);
    Label9 = label(this, PG11, "Label9", "Rodzaj zaworu :", 16, 20);
    Label3 = label(this, PG11, "Label3", "Średnica DN :", 16, 52);
    Label106 = beside(this, "Label106", "mm", CBP1);
    Label8 = label(this, PG11, "Label8", "Wartość K     :", 16, 84);
    Label93 = index(this, "Label93", "VS", Label8, "Wartość K", false);
    Label224 = beside(this, "Label224", "m /h", CBP2);
    Label227 = index(this, "Label227", "3", Label224, "m", true);
    Label6 = label(this, PG11, "Label6", "Rodzaj przyłącza :", 16, 116);
    for (TControl* option : std::initializer_list<TControl*>{CBP5, CBP1, CBP2, CBP3, Label9, Label3, Label106,
                                                             Label8, Label93, Label224, Label227, Label6}) {
        option->SetEnabled(false);
    }
    ComboBox16 = cover(this, "ComboBox16", CBP5, false);
    ComboBox15 = cover(this, "ComboBox15", CBP1, false);
    ComboBox14 = cover(this, "ComboBox14", CBP2, false);
    ComboBox13 = cover(this, "ComboBox13", CBP3, false);

    TabSheet1 = new TTabSheet(this, PG1, "TabSheet1");
    TabSheet1->SetCaption("Siłownik");
    ListBox1 = listBox(this, TabSheet1, "ListBox1", 8, 24, 172, 218, true);
    ListBox2 = listBox(this, TabSheet1, "ListBox2", 8, 24, 172, 218, true);
    ListBox3 = listBox(this, TabSheet1, "ListBox3", 8, 24, 172, 218, true);
    ListBox4 = listBox(this, TabSheet1, "ListBox4", 8, 24, 172, 218, true);
    for (TListBox* result : {ListBox2, ListBox3, ListBox4}) {
        result->SetVisible(false);
    }
    Label16 = above(this, "Label16", "Lista dostępnych siłowników", ListBox1);
    ComboBox7 = list(this, TabSheet1, "ComboBox7", 192, 24, 236, false);
    ComboBox8 = list(this, TabSheet1, "ComboBox8", 192, 68, 236, false);
    ComboBox9 = list(this, TabSheet1, "ComboBox9", 192, 112, 236, false);
    Label21 = above(this, "Label21", "Rodzaj sterowania", ComboBox7);
    Label23 = above(this, "Label23", "Sprzężenie zwrotne", ComboBox8);
    Label22 = above(this, "Label22", "Napięcia zasilania", ComboBox9);
    CheckListBox1 = new TCheckListBox(this, TabSheet1, "CheckListBox1");
    CheckListBox1->SetBounds(192, 156, 236, 86);
    CheckListBox1->SetSorted(true);
    Label17 = above(this, "Label17", "Lista dodatkowych parametrów siłownika", CheckListBox1);
    for (TControl* option : std::initializer_list<TControl*>{ComboBox7, ComboBox8, ComboBox9, Label21,
                                                             Label23, Label22, Label17}) {
        option->SetEnabled(false);
    }
    PG1->SetActivePage(PG11);

    Image2 = new TImage(this, this, "Image2");
    Image2->SetBounds(648, 252, 137, 277);
    Image2->LoadFromEmbedded("pictures/zawor.png");
    Image2->SetStretch(true);
    Image2->SetProportional(true);
    Image2->SetCenter(true);

    Button1 = routine(this, this, "Button1");
    Button2 = routine(this, this, "Button2");
    Button3 = routine(this, this, "Button3");
    Button4 = routine(this, this, "Button4");
    Button6 = routine(this, this, "Button6");
    Button7 = routine(this, this, "Button7");
    Button8 = routine(this, this, "Button8");
    Button9 = routine(this, this, "Button9");
    Button10 = routine(this, this, "Button10");

    OnCreate = bind(this, &TForm5::FormCreate);
    OnClose = bind(this, &TForm5::FormClose);
    OnKeyDown = bind(this, &TForm5::FormKeyDown);
    Zamknij2->OnClick = bind(this, &TForm5::Zamknij2Click);
    Zawor->OnClick = bind(this, &TForm5::ZaworClick);
    Silownik->OnClick = bind(this, &TForm5::SilownikClick);
    LMDSpeedButton3->OnClick = bind(this, &TForm5::LMDSpeedButton3Click);
    LMDSpeedButton2->OnClick = bind(this, &TForm5::LMDSpeedButton2Click);
    LMDSpeedButton1->OnClick = bind(this, &TForm5::LMDSpeedButton1Click);
    Button2->OnClick = bind(this, &TForm5::Button2Click);
    Button11->OnClick = bind(this, &TForm5::Button11Click);
    CheckBox2->OnClick = bind(this, &TForm5::CheckBox2Click);
    SpeedButton4->OnClick = bind(this, &TForm5::SpeedButton4Click);
    for (TComboBox* kind : {ComboBox6, ComboBox4}) {
        kind->OnChange = bind(this, &TForm5::ComboBox6Change);
    }
    for (TComboBox* diameter : {SRED, ComboBox5}) {
        diameter->OnChange = bind(this, &TForm5::SREDChange);
    }
    for (TComboBox* other : {KVS, Przylacze, ComboBox10, ComboBox11, ComboBox12}) {
        other->OnChange = bind(this, &TForm5::KVSChange);
    }
    ListBox5->OnClick = bind(this, &TForm5::ListBox5Click);
    Button10->OnClick = bind(this, &TForm5::Button10Click);
    Button3->OnClick = bind(this, &TForm5::Button3Click);
    Button1->OnClick = bind(this, &TForm5::Button1Click);
    CheckBox1->OnClick = bind(this, &TForm5::CheckBox1Click);
    SpeedButton2->OnClick = bind(this, &TForm5::SpeedButton2Click);
    ComboBox1->OnChange = bind(this, &TForm5::ComboBox1Change);
    Button6->OnClick = bind(this, &TForm5::ComboBox1Change);
    ComboBox2->OnChange = bind(this, &TForm5::ComboBox2Change);
    Button8->OnClick = bind(this, &TForm5::ComboBox2Change);
    ComboBox3->OnChange = bind(this, &TForm5::ComboBox3Change);
    Button7->OnClick = bind(this, &TForm5::ComboBox3Change);
    ListBox1->OnClick = bind(this, &TForm5::Button4Click);
    Button4->OnClick = bind(this, &TForm5::Button4Click);
    ListBox2->OnClick = bind(this, &TForm5::ListBox2Click);
    ListBox3->OnClick = bind(this, &TForm5::ListBox3Click);
    ListBox4->OnClick = bind(this, &TForm5::ListBox4Click);
    SpeedButton1->OnClick = bind(this, &TForm5::SpeedButton1Click);
}

}  // namespace duvo
