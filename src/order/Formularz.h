#pragma once
// The order form: the finished order sheet that the engineer completes, prints
// and saves as a picture. The sheet's cells are reached through SheetCells.h.

#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/FileDialog.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Menu.h"
#include "ui/Panel.h"

namespace duvo {

class TForm37 : public TForm {
public:
    explicit TForm37(TComponent* Owner);

    // Toolbar
    TSpeedButton* LMDSpeedButton1;  // saves the picture
    TSpeedButton* Button1;          // prints

    TMainMenu* MainMenu1;
    TMenuItem* Plik1;
    TMenuItem* Zamknij1;

    TSaveDialog* SaveDialog1;

    // The sheet
    TPanel* Panel1;
    TImage* Image1;
    TEdit* LMDEdit5;  // client
    TEdit* LMDEdit6;  // project
    TEdit* LMDEdit1;  // notes
    TEdit* LMDEdit2;
    TEdit* LMDEdit3;
    TEdit* LMDEdit4;
    TLabel* Label19;
    TListBox* Memo1;

    // Saving and printing
    void LMDSpeedButton1Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Zamknij1Click(TObject* Sender);

    // Scrolling
    void FormActivate(TObject* Sender);
    void FormMouseWheelDown(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);
    void FormMouseWheelUp(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled);

private:
    void layout();
};

extern TForm37* Form37;

}  // namespace duvo
