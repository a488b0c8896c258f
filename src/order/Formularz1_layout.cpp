#include "order/Formularz1.h"
#include "order/SheetLayout.h"

namespace duvo {

TForm36* Form36 = nullptr;

TForm36::TForm36(TComponent* Owner) : TForm(Owner, "Form36") {
    layout();
}

void TForm36::layout() {
    SetCaption("DUVO 2010-Formularz zamówienia");
    SetClientSize(801, 540);
    SetFont(sheetFonts(SheetForm::printTemplate).form);
    SetAutoScroll(true);

    PrinterSetupDialog1 = new TPrinterSetupDialog(this, "PrinterSetupDialog1");

    Panel1 = new TPanel(this, this, "Panel1");
    Panel1->SetBounds(-1, -7, 801, 1128);
    Panel1->SetColor(clWhite);
    Panel1->SetBevelOuter(TBevelCut::bvNone);
    Panel1->SetBevelInner(TBevelCut::bvRaised);
    SheetControls sheet = buildSheet(*this, *Panel1, SheetForm::printTemplate);
    Image2 = sheet.logo;
    Label19 = sheet.Label19;
    Memo1 = sheet.Memo1;

    Drukuj = new TButton(this, Panel1, "Drukuj");
    Drukuj->SetCaption("Drukuj");
    Drukuj->SetBounds(700, 40, 75, 25);
    Drukuj->SetVisible(false);

    OnActivate = bind(this, &TForm36::FormActivate);
    OnMouseWheelDown = bind(this, &TForm36::FormMouseWheelDown);
    OnMouseWheelUp = bind(this, &TForm36::FormMouseWheelUp);
    Drukuj->OnClick = bind(this, &TForm36::DrukujClick);
}

}  // namespace duvo
