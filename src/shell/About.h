#pragma once
// The about box: the program's name, version and maker.

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace duvo {

class TAboutBox : public TForm {
public:
    explicit TAboutBox(TComponent* Owner);

    TImage* ProgramIcon;
    TLabel* Label4;  // the program's name
    TLabel* Version;
    TLabel* Label1;  // the version
    TLabel* Comments;
    TLabel* Label3;
    TLabel* Label5;  // "Producent"
    TLabel* Label2;  // the maker's name
    TButton* OKButton;

    void OKButtonClick(TObject* Sender);

private:
    void layout();
};

extern TAboutBox* AboutBox;

}  // namespace duvo
