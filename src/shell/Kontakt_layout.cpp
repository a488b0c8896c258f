#include "shell/Kontakt.h"
#include "shell/Maker.h"

namespace duvo {

TForm13* Form13 = nullptr;

namespace {

const TFont kHeading{"Arial", 20, TFontStyles{true, false, false, false}, clNavy};

TBitBtn* linkButton(TForm13* form, const char* name, int top, const char* caption) {
    auto* button = new TBitBtn(form, form->Panel1, name);
    button->SetBounds(40, top, 320, 34);
    button->SetFont(TFont{"Arial", 11, TFontStyles{true, false, true, false}, clBlue});
    button->SetCaption(caption);
    return button;
}

}  // namespace

TForm13::TForm13(TComponent* Owner) : TForm(Owner, "Form13") {
    layout();
}

void TForm13::layout() {
    SetCaption("DUVO 2010-Kontakt");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBorderIcons(TBorderIcons{true, true, false, false});
    SetPosition(TPosition::poScreenCenter);
    SetConstraints(TSizeConstraints{799, 573, 0, 0});
    SetShowHint(true);
    SetClientSize(793, 544);

    Panel1 = new TPanel(this, this, "Panel1");
    Panel1->SetAlign(TAlign::alClient);
    Panel1->SetBevelOuter(TBevelCut::bvNone);
    Panel1->SetColor(clWhite);

    StaticText1 = new TStaticText(this, Panel1, "StaticText1");
    StaticText1->SetBounds(40, 28, 0, 0);
    StaticText1->SetFont(kHeading);
    StaticText1->SetCaption("Program doboru zaworów");
    StaticText2 = new TStaticText(this, Panel1, "StaticText2");
    StaticText2->SetBounds(40, 80, 0, 0);
    StaticText2->SetFont(kHeading);
    StaticText2->SetCaption("firmy");
    Image1 = new TImage(this, Panel1, "Image1");
    Image1->SetBounds(130, 72, 337, 57);
    Image1->LoadFromEmbedded("pictures/producent.png");

    Memo1 = new TMemo(this, Panel1, "Memo1");
    Memo1->SetBounds(40, 156, 400, 190);
    Memo1->SetEnabled(false);
    Memo1->SetBorderStyle(TBorderStyle::bsNone);
    Memo1->SetFont(TFont{"Arial", 12, TFontStyles{true, false, false, false}, clNavy});
    for (const char* line : kMakerCard) {
        Memo1->Lines().Add(line);
    }

    LMDButton1 = linkButton(this, "LMDButton1", 360, kMakerMail);
    LMDButton2 = linkButton(this, "LMDButton2", 404, kMakerWebPage);

    Image2 = new TImage(this, Panel1, "Image2");
    Image2->SetBounds(500, 140, 260, 290);
    Image2->LoadFromEmbedded("pictures/kontakt.png");
    Image3 = new TImage(this, Panel1, "Image3");
    Image3->SetBounds(0, 456, 793, 88);
    Image3->SetStretch(true);
    Image3->LoadFromEmbedded("pictures/rurociag.png");

    LMDButton1->OnClick = bind(this, &TForm13::LMDButton1Click);
    LMDButton2->OnClick = bind(this, &TForm13::LMDButton2Click);
}

}  // namespace duvo
