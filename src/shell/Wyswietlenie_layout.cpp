#include "shell/Wyswietlenie.h"

namespace duvo {

namespace {

// The picture lies inside a silver frame of this width.
constexpr int kFrame = 6;

}  // namespace

TForm2::TForm2(TComponent* Owner) : TForm(Owner, "Form2") {
    layout();
}

void TForm2::layout() {
    SetCaption("Strona tytulowa");
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetBorderIcons(TBorderIcons{false, false, false, false});
    SetPosition(TPosition::poScreenCenter);
    SetColor(clSilver);
    SetClientSize(602 + 2 * kFrame, 700 + 2 * kFrame);

    Image1 = new TImage(this, this, "Image1");
    Image1->SetBounds(kFrame, kFrame, 602, 700);
    Image1->SetStretch(true);
    Image1->LoadFromEmbedded("pictures/strona_tytulowa.png");

    Label1 = new TLabel(this, this, "Label1");
    Label1->SetLeft(kFrame + 128);
    Label1->SetTop(kFrame + 208);
    Label1->SetTransparent(true);
    // 72 pixels high: 54 points at 96 pixels per inch.
    Label1->SetFont(TFont{"Times New Roman", 54, TFontStyles{true, false, false, false}, clBlue});
    Label1->SetCaption("DUVO 2010");
}

}  // namespace duvo
