#include <algorithm>
#include <string>
#include <utility>

#include "shell/Czolowka.h"
#include "shell/Maker.h"

namespace duvo {

TForm1* Form1 = nullptr;

namespace {

TMenuItem* item(TForm1* form, TMenuItem* parent, const char* name, const char* caption, const char* hint = "",
                TShortCut shortCut = scNone) {
    auto* it = new TMenuItem(form, parent, name);
    it->SetCaption(caption);
    it->SetHint(hint);
    it->SetShortCut(shortCut);
    return it;
}

}  // namespace

TForm1::TForm1(TComponent* Owner) : TForm(Owner, "Form1") {
    layout();
}

void TForm1::menu() {
    MainMenu1 = new TMainMenu(this, "MainMenu1");
    MainMenu1->SetAutoHotkeys(false);
    SetMenu(MainMenu1);
    TMenuItem* bar = MainMenu1->Items();

    Plik1 = item(this, bar, "Plik1", "Plik");
    Zamknij1 = item(this, Plik1, "Zamknij1", "Zamknij", "Wyjście z programu");

    Obliczenia1 = item(this, bar, "Obliczenia1", "Obliczenia", "Dobór zaworu i siłownika układu");
    Zaworregulacyjny1 = item(this, Obliczenia1, "Zaworregulacyjny1", "Dobór zaworu regulacyjnego",
                             "Dobór parametrów układu regulacji", ShortCut(vkOf('D'), ssCtrl));
    Propozycjazaworu1 = item(this, Obliczenia1, "Propozycjazaworu1", "Propozycja zaworu",
                             "Wybranie elementów układu regulacji", ShortCut(vkOf('P'), ssCtrl));

    Tablice1 = item(this, bar, "Tablice1", "Tablice", "Tablice parametrów oraz przelicznik jednostek");
    Ciecze1 = item(this, Tablice1, "Ciecze1", "Ciecze", "Tablica edycji parametrów wybranych cieczy");
    Ciecze1->SetRadioItem(true);
    Wsp1 = item(this, Tablice1, "Wsp1", "Współczynniki typu zaworu",
                "Tablica współczynników szeregu typu zaworów");
    Przeliczeniejednostek1 = item(this, Tablice1, "Przeliczeniejednostek1", "Przelicznik jednostek");
    Cinienie1 =
        item(this, Przeliczeniejednostek1, "Cinienie1", "Ciśnienie", "Przelicznik jednostek ciśnienia");
    Temperatura1 = item(this, Przeliczeniejednostek1, "Temperatura1", "Temperatura",
                        "Przelicznik jednostek temperatury");
    Przepyw1 = item(this, Przeliczeniejednostek1, "Przepyw1", "Przepływ", "Przelicznik jednostek przepływu");
    Lepkokinematyczna1 = item(this, Przeliczeniejednostek1, "Lepkokinematyczna1", "Lepkość kinematyczna",
                              "Przelicznik jednostek lepkości kinematycznej");

    Dodaj1 = item(this, bar, "Dodaj1", "Dodaj", "Dodanie zaworu i siłownika");
    Z1 = item(this, Dodaj1, "Z1", "Nowy zawór", "Dodanie nowego zaworu", ShortCut(vkOf('Z'), ssCtrl));
    Nowysiownik1 = item(this, Dodaj1, "Nowysiownik1", "Nowy siłownik", "Dodanie nowego siłownika",
                        ShortCut(vkOf('S'), ssCtrl));

    Pomoc1 = item(this, bar, "Pomoc1", "Pomoc", "Pomoc");
    Pomoc2 = item(this, Pomoc1, "Pomoc2", "Pomoc", "Okno pomocy", ShortCut(VK_F1));
    Pomoc2->SetHelpContext(11);
    Kalendarz1 = item(this, Pomoc1, "Kalendarz1", "Kalendarz", "Kalendarz", ShortCut(VK_F2));
    Oprogramie1 = item(this, Pomoc1, "Oprogramie1", "Kontakt", "Kontakt z siedzibą firmy", ShortCut(VK_F8));
    Ustawienia1 = item(this, Pomoc1, "Ustawienia1", "Ustawienia", "Ustawienia programu", ShortCut(VK_F9));
    About1 = item(this, Pomoc1, "About1", "About", "Informacja o programie", ShortCut(VK_F10));

    const std::pair<TMenuItem*, const char*> pictures[] = {
        {Zaworregulacyjny1, "dobor"},
        {Propozycjazaworu1, "propozycja"},
        {Ciecze1, "ciecze"},
        {Wsp1, "tablica"},
        {Przeliczeniejednostek1, "przelicznik"},
        {Z1, "nowy_zawor"},
        {Nowysiownik1, "nowy_silownik"},
        {Pomoc2, "pomoc"},
        {Kalendarz1, "kalendarz"},
        {Oprogramie1, "kontakt"},
        {Ustawienia1, "ustawienia"},
        {About1, "about"},
    };
    for (const auto& [menuItem, picture] : pictures) {
        menuItem->SetBitmap(TPicture::embedded(std::string("pictures/menu/") + picture + ".png"));
    }

    Zamknij1->OnClick = bind(this, &TForm1::Zamknij1Click);
    Zaworregulacyjny1->OnClick = bind(this, &TForm1::Zaworregulacyjny1Click);
    Propozycjazaworu1->OnClick = bind(this, &TForm1::Propozycjazaworu1Click);
    Ciecze1->OnClick = bind(this, &TForm1::Ciecze1Click);
    Wsp1->OnClick = bind(this, &TForm1::Wsp1Click);
    Cinienie1->OnClick = bind(this, &TForm1::Cinienie1Click);
    Temperatura1->OnClick = bind(this, &TForm1::Temperatura1Click);
    Przepyw1->OnClick = bind(this, &TForm1::Przepyw1Click);
    Lepkokinematyczna1->OnClick = bind(this, &TForm1::Lepkokinematyczna1Click);
    Z1->OnClick = bind(this, &TForm1::Z1Click);
    Nowysiownik1->OnClick = bind(this, &TForm1::Nowysiownik1Click);
    Pomoc2->OnClick = bind(this, &TForm1::Pomoc2Click);
    Kalendarz1->OnClick = bind(this, &TForm1::Kalendarz1Click);
    Oprogramie1->OnClick = bind(this, &TForm1::Oprogramie1Click);
    Ustawienia1->OnClick = bind(this, &TForm1::Ustawienia1Click);
    About1->OnClick = bind(this, &TForm1::About1Click);
}

void TForm1::layout() {
    SetCaption("DUVO 2010");
    SetHint("DUVO 2010");
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBorderIcons(TBorderIcons{true, false, true, false});
    SetPosition(TPosition::poDesktopCenter);
    SetColor(clGrayText);
    SetFont(TFont{"Arial", 9, TFontStyles{true, false, false, false}, clWindowText});
    menu();
    SetConstraints(TSizeConstraints{798, 570, 0, 0});
    SetClientSize(792, 521);
    SetWindowState(TWindowState::wsMaximized);

    Panel1 = new TPanel(this, this, "Panel1");
    Panel1->SetHeight(24);
    Panel1->SetAlign(TAlign::alBottom);
    StatusBar1 = new TStatusBar(this, Panel1, "StatusBar1");
    StatusBar1->SetAlign(TAlign::alClient);
    StatusBar1->SetSimplePanel(true);

    Image1 = new TImage(this, this, "Image1");
    Image1->SetWidth(160);
    Image1->SetAlign(TAlign::alLeft);
    Image1->SetStretch(true);
    Image1->LoadFromEmbedded("pictures/pasek.png");

    Panel3 = new TPanel(this, this, "Panel3");
    Panel3->SetAlign(TAlign::alClient);
    Panel3->SetBevelOuter(TBevelCut::bvLowered);
    Panel3->SetBorderStyle(TBorderStyle::bsSingle);
    Panel3->SetColor(clBtnFace);
    Panel3->SetHint("DUVO 2010");
    Panel3->SetShowHint(true);

    Label2 = new TLabel(this, Panel3, "Label2");
    Label2->SetTransparent(true);
    // 45 pixels high: 34 points at 96 pixels per inch.
    Label2->SetFont(TFont{"Comic Sans MS", 34, TFontStyles{true, true, false, false}, clWindowText});
    Label2->SetCaption("    Program doboru\r\nzaworów regulacyjnych\r\n      DUVO 2010");

    Image2 = new TImage(this, Panel3, "Image2");
    Image2->SetBounds(0, 232, 240, 200);
    Image2->SetCenter(true);
    Image2->SetProportional(true);
    Image2->SetTransparent(true);
    Image2->LoadFromEmbedded("pictures/zawor.png");
    Image4 = new TImage(this, Panel3, "Image4");
    Image4->SetBounds(0, 252, 160, 160);
    Image4->SetProportional(true);
    Image4->LoadFromEmbedded("pictures/charakterystyka.png");

    BitBtn1 = new TBitBtn(this, this, "BitBtn1");
    BitBtn1->SetBounds(0, 0, 161, 41);
    BitBtn1->SetFont(TFont{"Arial", 8, TFontStyles{}, clBlue});
    BitBtn1->SetCaption(kMakerWebPage);
    placeContent();

    OnCreate = bind(this, &TForm1::FormCreate);
    OnClose = bind(this, &TForm1::FormClose);
    BitBtn1->OnClick = bind(this, &TForm1::BitBtn1Click);
}

void TForm1::SetBounds(int left, int top, int width, int height) {
    TForm::SetBounds(left, top, width, height);
    placeContent();
}

void TForm1::placeContent() {
    if (!BitBtn1) {
        return;
    }
    BitBtn1->SetTop(ClientHeight() - Panel1->Height() - BitBtn1->Height());
    constexpr int gap = 32;
    const int width = Panel3->ClientWidth();
    const int content = Label2->Height() + gap + Image2->Height();
    Label2->SetBounds(std::max(0, (width - Label2->Width()) / 2),
                      std::max(gap, (Panel3->ClientHeight() - content) / 3), Label2->Width(),
                      Label2->Height());
    const int pictures = Image2->Width() + gap + Image4->Width();
    const int top = Label2->Top() + Label2->Height() + gap;
    Image2->SetBounds(std::max(0, (width - pictures) / 2), top, Image2->Width(), Image2->Height());
    Image4->SetBounds(Image2->Left() + Image2->Width() + gap, top + (Image2->Height() - Image4->Height()) / 2,
                      Image4->Width(), Image4->Height());
}

}  // namespace duvo
