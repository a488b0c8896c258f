#include "shell/About.h"
#include "shell/Maker.h"

namespace duvo {

TAboutBox* AboutBox = nullptr;

namespace {

TLabel* label(TAboutBox* form, const char* name, int left, int top, const char* caption) {
    auto* l = new TLabel(form, form, name);
    l->SetLeft(left);
    l->SetTop(top);
    l->SetCaption(caption);
    return l;
}

}  // namespace

TAboutBox::TAboutBox(TComponent* Owner) : TForm(Owner, "AboutBox") {
    layout();
}

void TAboutBox::layout() {
    SetCaption("About");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(340, 230);

    ProgramIcon = new TImage(this, this, "ProgramIcon");
    ProgramIcon->SetBounds(16, 16, 96, 80);
    ProgramIcon->SetStretch(true);
    ProgramIcon->SetProportional(true);
    ProgramIcon->LoadFromEmbedded("pictures/zawor.png");

    Label4 = label(this, "Label4", 128, 28, "DUVO 2010");
    Label4->SetFont(TFont{"Arial", 16, TFontStyles{true, false, false, false}, clNavy});
    Version = label(this, "Version", 128, 72, "Version");
    Label1 = label(this, "Label1", 200, 72, "1.9.2");
    Comments = label(this, "Comments", 128, 96, "Comments");
    Label3 = label(this, "Label3", 200, 96, "---");
    Label5 = label(this, "Label5", 16, 136, "Producent");
    Label2 = label(this, "Label2", 88, 136, kMakerName);

    OKButton = new TButton(this, this, "OKButton");
    OKButton->SetBounds(132, 184, 76, 28);
    OKButton->SetCaption("OK");
    OKButton->SetDefault(true);
    OKButton->SetModalResult(mrOk);

    OKButton->OnClick = bind(this, &TAboutBox::OKButtonClick);
}

}  // namespace duvo
