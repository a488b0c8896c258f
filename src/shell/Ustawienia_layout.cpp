#include "shell/Ustawienia.h"

namespace duvo {

TForm40* Form40 = nullptr;

namespace {

constexpr int kRowHeight = 40;
constexpr int kRowWidth = 300;
constexpr int kBoxesWidth = 190;

TCheckBox* row(TForm40* form, int index, TPanel*& panel, const char* panelName, const char* name,
               const char* caption) {
    panel = new TPanel(form, form, panelName);
    panel->SetBounds(0, index * kRowHeight, kRowWidth, kRowHeight);
    auto* box = new TCheckBox(form, panel, name);
    box->SetBounds(12, 10, kRowWidth - 24, 20);
    box->SetCaption(caption);
    return box;
}

TColorBox* colorBox(TForm40* form, TPanel* boxes, int index, const char* name) {
    auto* box = new TColorBox(form, boxes, name);
    box->SetBounds(12, index * kRowHeight + 8, kBoxesWidth - 24, 24);
    box->SetVisible(false);
    return box;
}

}  // namespace

TForm40::TForm40(TComponent* Owner) : TForm(Owner, "Form40") {
    layout();
}

void TForm40::layout() {
    SetCaption("DUVO 2010-Ustawienia");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);

    CheckBox1 = row(this, 0, Panel1, "Panel1", "CheckBox1", "Kolor tła strony tytułowej");
    CheckBox2 = row(this, 1, Panel2, "Panel2", "CheckBox2", "Kolor tła strony doboru zaworów");
    CheckBox3 = row(this, 2, Panel3, "Panel3", "CheckBox3", "Kolor tła strony propozycji zaworów");
    CheckBox6 = row(this, 3, Panel4, "Panel4", "CheckBox6", "Kolor tła stron przeliczenia jednostek");
    CheckBox7 = row(this, 4, Panel5, "Panel5", "CheckBox7", "Kolor tła strony zaworu");
    CheckBox8 = row(this, 5, Panel6, "Panel6", "CheckBox8", "Kolor tła strony siłownika");

    Panel7 = new TPanel(this, this, "Panel7");
    Panel7->SetBounds(kRowWidth, 0, kBoxesWidth, 6 * kRowHeight);
    ColorBox1 = colorBox(this, Panel7, 0, "ColorBox1");
    ColorBox2 = colorBox(this, Panel7, 1, "ColorBox2");
    ColorBox3 = colorBox(this, Panel7, 2, "ColorBox3");
    ColorBox5 = colorBox(this, Panel7, 3, "ColorBox5");
    ColorBox6 = colorBox(this, Panel7, 4, "ColorBox6");
    ColorBox7 = colorBox(this, Panel7, 5, "ColorBox7");
    SetAutoSize(true);

    CheckBox1->OnClick = bind(this, &TForm40::CheckBox1Click);
    CheckBox2->OnClick = bind(this, &TForm40::CheckBox2Click);
    CheckBox3->OnClick = bind(this, &TForm40::CheckBox3Click);
    CheckBox6->OnClick = bind(this, &TForm40::CheckBox6Click);
    CheckBox7->OnClick = bind(this, &TForm40::CheckBox7Click);
    CheckBox8->OnClick = bind(this, &TForm40::CheckBox8Click);
    ColorBox1->OnChange = bind(this, &TForm40::ColorBox1Change);
    ColorBox2->OnChange = bind(this, &TForm40::ColorBox2Change);
    ColorBox3->OnChange = bind(this, &TForm40::ColorBox3Change);
    ColorBox5->OnChange = bind(this, &TForm40::ColorBox5Change);
    ColorBox6->OnChange = bind(this, &TForm40::ColorBox6Change);
    ColorBox7->OnChange = bind(this, &TForm40::ColorBox7Change);
}

}  // namespace duvo
