#include "common/InstallFolder.h"
#include "order/Formularz.h"
#include "order/SheetLayout.h"

namespace duvo {

TForm37* Form37 = nullptr;

namespace {

TEdit* line(TForm37* form, const char* name, int left, int top, int width, const TFont& font) {
    auto* e = new TEdit(form, form->Panel1, name);
    e->SetBounds(left, top, width, 24);
    e->SetFont(font);
    return e;
}

}  // namespace

TForm37::TForm37(TComponent* Owner) : TForm(Owner, "Form37") {
    layout();
}

void TForm37::layout() {
    SheetFonts fonts = sheetFonts(SheetForm::orderForm);
    SetCaption("DUVO 2010- Formularz zamówienia");
    SetPosition(TPosition::poScreenCenter);
    SetFont(fonts.form);
    SetAutoScroll(true);

    MainMenu1 = new TMainMenu(this, "MainMenu1");
    SetMenu(MainMenu1);
    Plik1 = new TMenuItem(this, MainMenu1->Items(), "Plik1");
    Plik1->SetCaption("Plik");
    Zamknij1 = new TMenuItem(this, Plik1, "Zamknij1");
    Zamknij1->SetCaption("Zamknij");
    SetBounds(Left(), Top(), 814, 727);

    LMDSpeedButton1 = new TSpeedButton(this, this, "LMDSpeedButton1");
    LMDSpeedButton1->SetBounds(8, 1, 30, 30);
    LMDSpeedButton1->SetGlyph(TPicture::embedded("pictures/zapisz.png"));
    Button1 = new TSpeedButton(this, this, "Button1");
    Button1->SetBounds(44, 1, 30, 30);
    Button1->SetGlyph(TPicture::embedded("pictures/drukuj.png"));

    SaveDialog1 = new TSaveDialog(this, "SaveDialog1");
    SaveDialog1->SetFilter("JPEG (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp|Wszystkie pliki (*.bmp)|*.bmp;*.jpg");
    SaveDialog1->SetFilterIndex(1);
    SaveDialog1->SetDefaultExt("jpg");
    SaveDialog1->SetInitialDir(picturesFolder(currentInstallFolder()).string());
    SaveDialog1->SetOverwritePrompt(true);

    Panel1 = new TPanel(this, this, "Panel1");
    Panel1->SetBounds(0, 32, 785, 1120);
    Panel1->SetColor(clWhite);
    Panel1->SetBevelOuter(TBevelCut::bvNone);
    SheetControls sheet = buildSheet(*this, *Panel1, SheetForm::orderForm);
    Image1 = sheet.logo;
    Label19 = sheet.Label19;
    Memo1 = sheet.Memo1;

    // The typed lines, in their tab order.
    LMDEdit5 = line(this, "LMDEdit5", 312, 88, 325, fonts.text);
    LMDEdit6 = line(this, "LMDEdit6", 312, 112, 322, fonts.text);
    LMDEdit1 = line(this, "LMDEdit1", 315, 994, 446, fonts.text);
    LMDEdit2 = line(this, "LMDEdit2", 315, 1018, 446, fonts.text);
    LMDEdit3 = line(this, "LMDEdit3", 315, 1042, 446, fonts.text);
    LMDEdit4 = line(this, "LMDEdit4", 315, 1063, 446, fonts.text);

    OnActivate = bind(this, &TForm37::FormActivate);
    OnMouseWheelDown = bind(this, &TForm37::FormMouseWheelDown);
    OnMouseWheelUp = bind(this, &TForm37::FormMouseWheelUp);
    LMDSpeedButton1->OnClick = bind(this, &TForm37::LMDSpeedButton1Click);
    Button1->OnClick = bind(this, &TForm37::Button1Click);
    Zamknij1->OnClick = bind(this, &TForm37::Zamknij1Click);
}

}  // namespace duvo
