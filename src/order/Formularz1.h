#pragma once
// The print template: the order sheet on a page in the proportion of A4,
// never shown; its hidden button Drukuj prints it.

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Panel.h"
#include "ui/PrintDialog.h"

namespace duvo {

class TForm36 : public TForm {
public:
    explicit TForm36(TComponent* Owner);

    TPrinterSetupDialog* PrinterSetupDialog1;

    // The page
    TPanel* Panel1;
    TImage* Image2;
    TLabel* Label19;
    TListBox* Memo1;  // the actuator's additional elements, filled by the transfer
    TButton* Drukuj;  // hidden: the print routine

    void DrukujClick(TObject* Sender);

    // Scrolling
    void FormActivate(TObject* Sender);
    void FormMouseWheelDown(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);
    void FormMouseWheelUp(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);

private:
    void layout();
};

extern TForm36* Form36;

}  // namespace duvo
