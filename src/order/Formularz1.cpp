#include "order/Formularz1.h"

#include "order/SheetCells.h"
#include "ui/Application.h"

namespace duvo {

namespace {

constexpr int kScrollStep = 10;

}  // namespace

// The page goes to the printer through a stretch of the page panel as it
// stands, so the template keeps its design geometry for every print.
void TForm36::DrukujClick(TObject*) {
    if (!PrinterSetupDialog1->Execute()) {
        return;
    }
    Platform& printer = Application->GetPlatform();
    try {
        printer.beginDoc(Caption());
        double pw = printer.pageWidth();
        double ph = printer.pageHeight();
        copyTypedLines();
        double sx = pw / Panel1->Width();
        double sy = ph / Panel1->Height();
        printer.printControl(*Panel1, 1, 1, sx, sy);
        printer.endDoc();
    } catch (const PrinterError&) {
        printer.abortDoc();
        Application->MessageBox("Błąd drukarki: wydruk formularza został przerwany.", Application->Title(),
                                MsgButtons::Ok, MsgIcon::Stop);
    }
}

void TForm36::FormActivate(TObject*) {
    SetVertScrollPosition(0);
}

void TForm36::FormMouseWheelDown(TObject*, TShiftState, TPoint, bool&) {
    SetVertScrollPosition(VertScrollPosition() + kScrollStep);
}

void TForm36::FormMouseWheelUp(TObject*, TShiftState, TPoint, bool&) {
    SetVertScrollPosition(VertScrollPosition() - kScrollStep);
}

}  // namespace duvo
