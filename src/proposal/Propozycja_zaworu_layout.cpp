#include "proposal/Propozycja_zaworu.h"

namespace duvo {

TForm5* Form5 = nullptr;

TForm5::TForm5(TComponent* Owner) : TForm(Owner, "Form5") {
    layout();
}

void TForm5::layout() {
    SetCaption("DUVO 2010-Propozycja zaworu i siłownika");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetBorderIcons(TBorderIcons{true, true, false, false});
    SetConstraints(TSizeConstraints{800, 585, 0, 0});
    SetBounds(350, 158, Width(), Height());
    SetClientSize(793, 537);
    SetShowHint(true);

    Panel2 = new TPanel(this, this, "Panel2");
    Panel2->SetBounds(0, 0, 793, 41);
    Zawor = new TSpeedButton(this, Panel2, "Zawor");
    Zawor->SetBounds(48, 4, 33, 33);
    Silownik = new TSpeedButton(this, Panel2, "Silownik");
    Silownik->SetBounds(84, 4, 33, 33);

    GroupBox1 = new TGroupBox(this, this, "GroupBox1");
    GroupBox1->SetBounds(8, 48, 777, 120);
    GroupBox1->SetCaption("Dobór zaworu");
    GroupBox1->SetColor(clActiveBorder);
    Panel1 = new TPanel(this, this, "Panel1");
    Panel1->SetBounds(8, 176, 200, 24);
    Panel1->SetCaption("Dostępne zawory");
    Panel1->SetColor(clActiveBorder);
    GroupBox2 = new TGroupBox(this, this, "GroupBox2");
    GroupBox2->SetBounds(216, 176, 569, 120);
    GroupBox2->SetCaption("Dobór siłownika");
    GroupBox2->SetColor(clActiveBorder);
}

}  // namespace duvo
