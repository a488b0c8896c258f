#pragma once
// The contact window: the maker's address, mail and web page.

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/Panel.h"

namespace duvo {

class TForm13 : public TForm {
public:
    explicit TForm13(TComponent* Owner);

    TPanel* Panel1;  // white, under everything
    TStaticText* StaticText1;
    TStaticText* StaticText2;
    TImage* Image1;  // the maker's logo
    TImage* Image2;
    TImage* Image3;
    TMemo* Memo1;         // the maker's address and numbers
    TBitBtn* LMDButton1;  // the mail address
    TBitBtn* LMDButton2;  // the web page

    void LMDButton1Click(TObject* Sender);
    void LMDButton2Click(TObject* Sender);

private:
    void layout();
};

extern TForm13* Form13;

}  // namespace duvo
