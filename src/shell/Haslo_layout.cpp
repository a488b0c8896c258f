#include "shell/Haslo.h"

namespace duvo {

TForm3* Form3 = nullptr;

TForm3::TForm3(TComponent* Owner) : TForm(Owner, "Form3") {
    layout();
}

void TForm3::layout() {
    SetCaption("DUVO 2010-Hasło");
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetBorderIcons(TBorderIcons{false, false, false, false});
    SetPosition(TPosition::poScreenCenter);
    SetAutoSize(true);
    SetClientSize(420, 260);

    Image1 = new TImage(this, this, "Image1");
    Image1->SetBounds(0, 0, 420, 260);
    Image1->SetStretch(true);
    Image1->LoadFromEmbedded("pictures/logowanie.png");

    const TFont labelFont{"Arial", 10, TFontStyles{true, false, false, false}, clNavy};
    Label1 = new TLabel(this, this, "Label1");
    Label1->SetLeft(64);
    Label1->SetTop(104);
    Label1->SetTransparent(true);
    Label1->SetFont(labelFont);
    Label1->SetCaption("Użytkownik");
    Label2 = new TLabel(this, this, "Label2");
    Label2->SetLeft(64);
    Label2->SetTop(144);
    Label2->SetTransparent(true);
    Label2->SetFont(labelFont);
    Label2->SetCaption("Hasło");

    Uzytkownik = new TComboBox(this, this, "Uzytkownik");
    Uzytkownik->SetBounds(176, 100, 180, 24);
    Uzytkownik->Items().Add("Admin");
    Uzytkownik->Items().Add("User");
    Uzytkownik->SetItemIndex(0);
    Haslo = new TEdit(this, this, "Haslo");
    Haslo->SetBounds(176, 140, 180, 24);
    Haslo->SetPasswordChar(U'*');
    BitBtn1 = new TBitBtn(this, this, "BitBtn1");
    BitBtn1->SetBounds(88, 200, 112, 32);
    BitBtn1->SetCaption("Wchodzę");
    BitBtn1->SetEnabled(false);
    BitBtn2 = new TBitBtn(this, this, "BitBtn2");
    BitBtn2->SetBounds(220, 200, 112, 32);
    BitBtn2->SetCaption("Zamknij");

    Haslo->SetTabOrder(0);
    Uzytkownik->SetTabOrder(1);
    BitBtn1->SetTabOrder(2);
    BitBtn2->SetTabOrder(3);

    Haslo->OnChange = bind(this, &TForm3::HasloChange);
    Haslo->OnKeyPress = bind(this, &TForm3::HasloKeyPress);
    BitBtn1->OnClick = bind(this, &TForm3::BitBtn1Click);
    BitBtn2->OnClick = bind(this, &TForm3::BitBtn2Click);
}

}  // namespace duvo
