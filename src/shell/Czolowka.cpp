#include "shell/Czolowka.h"

#include "catalogue_windows/Silownik.h"
#include "catalogue_windows/Zawor.h"
#include "converters/Cisnienie.h"
#include "converters/Lepkosc.h"
#include "converters/Przeplyw.h"
#include "converters/Temperatura.h"
#include "proposal/Propozycja_zaworu.h"
#include "reference_tables/Vorlan6u.h"
#include "reference_tables/Vorlan8u.h"
#include "shell/About.h"
#include "shell/Haslo.h"
#include "shell/Kalendarz.h"
#include "shell/Kontakt.h"
#include "shell/Maker.h"
#include "shell/Ustawienia.h"
#include "sizing_form/Dobor_zaworu.h"
#include "ui/Application.h"
#include "ui/Help.h"

namespace duvo {

void TForm1::FormCreate(TObject*) {
    Application->OnHint = bind(this, &TForm1::DisplayHint);
}

void TForm1::DisplayHint(TObject*) {
    StatusBar1->SetSimpleText(GetLongHint(Application->Hint()));
}

void TForm1::FormClose(TObject*, TCloseAction&) {
    Form3->Close();
}

void TForm1::Zamknij1Click(TObject*) {
    Close();
    Form3->Close();
}

void TForm1::Zaworregulacyjny1Click(TObject*) {
    Form4->Show();
}

void TForm1::Propozycjazaworu1Click(TObject*) {
    Form5->Show();
}

void TForm1::Ciecze1Click(TObject*) {
    Form6->ShowModal();
}

void TForm1::Wsp1Click(TObject*) {
    Form8->Show();
}

void TForm1::Cinienie1Click(TObject*) {
    Form32->Show();
}

void TForm1::Temperatura1Click(TObject*) {
    Form33->Show();
}

void TForm1::Przepyw1Click(TObject*) {
    Form34->Show();
}

void TForm1::Lepkokinematyczna1Click(TObject*) {
    Form35->Show();
}

void TForm1::Z1Click(TObject*) {
    Form15->Button9->Click();
    Form15->ShowModal();
}

void TForm1::Nowysiownik1Click(TObject*) {
    Form17->ShowModal();
}

void TForm1::Pomoc2Click(TObject*) {
    showHelp();
}

void TForm1::Kalendarz1Click(TObject*) {
    Form9->Show();
}

void TForm1::Oprogramie1Click(TObject*) {
    Form13->Show();
}

void TForm1::Ustawienia1Click(TObject*) {
    Form40->ColorBox5->SetSelected(Form34->Panel1->Color());
    Form40->ColorBox6->SetSelected(Form15->Panel1->Color());
    Form40->ColorBox2->SetSelected(Form4->GroupBox1->Color());
    Form40->ColorBox3->SetSelected(Form5->GroupBox1->Color());
    Form40->ColorBox7->SetSelected(Form17->Panel1->Color());
    Form40->Show();
}

void TForm1::About1Click(TObject*) {
    AboutBox->ShowModal();
}

void TForm1::BitBtn1Click(TObject*) {
    Application->GetPlatform().openUrl(kMakerWebPage);
}

}  // namespace duvo
