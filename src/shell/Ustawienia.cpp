#include "shell/Ustawienia.h"

#include "catalogue_windows/Dodanie_silownika.h"
#include "catalogue_windows/Dodanie_zaworu.h"
#include "catalogue_windows/Silownik.h"
#include "catalogue_windows/Zawor.h"
#include "converters/Cisnienie.h"
#include "converters/Lepkosc.h"
#include "converters/Przeplyw.h"
#include "converters/Temperatura.h"
#include "proposal/Propozycja_zaworu.h"
#include "shell/Czolowka.h"
#include "sizing_form/Dobor_zaworu.h"

namespace duvo {

namespace {

// One area another window shows in a row's colour: the row's colour box and
// the control, reached through its window's global when the colour is picked.
struct Area {
    TColorBox* TForm40::*box;
    TControl* (*control)();
};

template <auto& Global, auto Member>
TControl* area() {
    return Global->*Member;
}

constexpr Area kAreas[] = {
    {&TForm40::ColorBox1, area<Form1, &TForm1::Panel3>},

    {&TForm40::ColorBox2, area<Form4, &TForm4::GroupBox1>},
    {&TForm40::ColorBox2, area<Form4, &TForm4::GroupBox2>},
    {&TForm40::ColorBox2, area<Form4, &TForm4::GroupBox5>},
    {&TForm40::ColorBox2, area<Form4, &TForm4::GroupBox6>},
    {&TForm40::ColorBox2, area<Form4, &TForm4::GroupBox7>},
    {&TForm40::ColorBox2, area<Form4, &TForm4::GroupBox8>},

    {&TForm40::ColorBox3, area<Form5, &TForm5::GroupBox1>},
    {&TForm40::ColorBox3, area<Form5, &TForm5::GroupBox2>},
    {&TForm40::ColorBox3, area<Form5, &TForm5::Panel1>},

    {&TForm40::ColorBox5, area<Form32, &TForm32::Panel1>},
    {&TForm40::ColorBox5, area<Form32, &TForm32::Panel2>},
    {&TForm40::ColorBox5, area<Form33, &TForm33::Panel1>},
    {&TForm40::ColorBox5, area<Form33, &TForm33::Panel2>},
    {&TForm40::ColorBox5, area<Form34, &TForm34::Panel1>},
    {&TForm40::ColorBox5, area<Form34, &TForm34::Panel2>},
    {&TForm40::ColorBox5, area<Form35, &TForm35::Panel1>},
    {&TForm40::ColorBox5, area<Form35, &TForm35::Panel2>},

    {&TForm40::ColorBox6, area<Form15, &TForm15::Panel1>},
    {&TForm40::ColorBox6, area<Form15, &TForm15::Panel2>},
    {&TForm40::ColorBox6, area<Form16, &TForm16::Panel1>},
    {&TForm40::ColorBox6, area<Form16, &TForm16::Panel2>},
    {&TForm40::ColorBox6, area<Form16, &TForm16::GroupBox1>},

    {&TForm40::ColorBox7, area<Form17, &TForm17::Panel1>},
    {&TForm40::ColorBox7, area<Form17, &TForm17::Panel2>},
    {&TForm40::ColorBox7, area<Form18, &TForm18::Panel1>},
    {&TForm40::ColorBox7, area<Form18, &TForm18::Panel2>},
    {&TForm40::ColorBox7, area<Form18, &TForm18::GroupBox1>},
};

}  // namespace

void TForm40::recolour(TColorBox* TForm40::*box) {
    const TColor color = (this->*box)->Selected();
    for (const Area& a : kAreas) {
        if (a.box == box) {
            a.control()->SetColor(color);
        }
    }
}

void TForm40::CheckBox1Click(TObject*) {
    ColorBox1->SetVisible(CheckBox1->Checked());
}

void TForm40::CheckBox2Click(TObject*) {
    ColorBox2->SetVisible(CheckBox2->Checked());
}

void TForm40::CheckBox3Click(TObject*) {
    ColorBox3->SetVisible(CheckBox3->Checked());
}

void TForm40::CheckBox6Click(TObject*) {
    ColorBox5->SetVisible(CheckBox6->Checked());
}

void TForm40::CheckBox7Click(TObject*) {
    ColorBox6->SetVisible(CheckBox7->Checked());
}

void TForm40::CheckBox8Click(TObject*) {
    ColorBox7->SetVisible(CheckBox8->Checked());
}

void TForm40::ColorBox1Change(TObject*) {
    recolour(&TForm40::ColorBox1);
}

void TForm40::ColorBox2Change(TObject*) {
    recolour(&TForm40::ColorBox2);
}

void TForm40::ColorBox3Change(TObject*) {
    recolour(&TForm40::ColorBox3);
}

void TForm40::ColorBox5Change(TObject*) {
    recolour(&TForm40::ColorBox5);
}

void TForm40::ColorBox6Change(TObject*) {
    recolour(&TForm40::ColorBox6);
}

void TForm40::ColorBox7Change(TObject*) {
    recolour(&TForm40::ColorBox7);
}

}  // namespace duvo
