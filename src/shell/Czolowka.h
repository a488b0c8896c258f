#pragma once
// The main window: its menus open every other window, its status bar shows
// the long hint of whatever is under the mouse in any window.

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"

namespace duvo {

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* Owner);

    TMainMenu* MainMenu1;
    TMenuItem* Plik1;
    TMenuItem* Zamknij1;
    TMenuItem* Obliczenia1;
    TMenuItem* Zaworregulacyjny1;
    TMenuItem* Propozycjazaworu1;
    TMenuItem* Tablice1;
    TMenuItem* Ciecze1;
    TMenuItem* Wsp1;
    TMenuItem* Przeliczeniejednostek1;
    TMenuItem* Cinienie1;
    TMenuItem* Temperatura1;
    TMenuItem* Przepyw1;
    TMenuItem* Lepkokinematyczna1;
    TMenuItem* Dodaj1;
    TMenuItem* Z1;
    TMenuItem* Nowysiownik1;
    TMenuItem* Pomoc1;
    TMenuItem* Pomoc2;
    TMenuItem* Kalendarz1;
    TMenuItem* Oprogramie1;
    TMenuItem* Ustawienia1;
    TMenuItem* About1;

    // Set before the controls exist: the window is sized while they are made.
    TImage* Image1 = nullptr;
    TPanel* Panel3 = nullptr;
    TLabel* Label2 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image4 = nullptr;
    TPanel* Panel1 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;

    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void DisplayHint(TObject* Sender);
    void Zamknij1Click(TObject* Sender);
    void Zaworregulacyjny1Click(TObject* Sender);
    void Propozycjazaworu1Click(TObject* Sender);
    void Ciecze1Click(TObject* Sender);
    void Wsp1Click(TObject* Sender);
    void Cinienie1Click(TObject* Sender);
    void Temperatura1Click(TObject* Sender);
    void Przepyw1Click(TObject* Sender);
    void Lepkokinematyczna1Click(TObject* Sender);
    void Z1Click(TObject* Sender);
    void Nowysiownik1Click(TObject* Sender);
    void Pomoc2Click(TObject* Sender);
    void Kalendarz1Click(TObject* Sender);
    void Oprogramie1Click(TObject* Sender);
    void Ustawienia1Click(TObject* Sender);
    void About1Click(TObject* Sender);
    void BitBtn1Click(TObject* Sender);

    // The window follows its size (maximised at the login): the web button
    // stays at the bottom of the picture strip, the title and its pictures
    // stay centred on the title panel.
    void SetBounds(int left, int top, int width, int height) override;

private:
    void layout();
    void menu();
    void placeContent();
};

extern TForm1* Form1;

}  // namespace duvo
