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

    TImage* Image1;
    TPanel* Panel3;
    TLabel* Label2;
    TImage* Image2;
    TImage* Image4;
    TPanel* Panel1;
    TStatusBar* StatusBar1;
    TBitBtn* BitBtn1;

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

private:
    void layout();
    void menu();
};

extern TForm1* Form1;

}  // namespace duvo
