#include "shell/Ustawienia.h"

namespace duvo {

TForm40* Form40 = nullptr;

TForm40::TForm40(TComponent* Owner) : TForm(Owner, "Form40") {
    layout();
}

void TForm40::layout() {
    SetCaption("DUVO 2010-Ustawienia");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(460, 270);

    TColorBox** boxes[] = {&ColorBox1, &ColorBox2, &ColorBox3, &ColorBox5, &ColorBox6, &ColorBox7};
    const char* names[] = {"ColorBox1", "ColorBox2", "ColorBox3", "ColorBox5", "ColorBox6", "ColorBox7"};
    for (int row = 0; row < 6; ++row) {
        TColorBox* box = new TColorBox(this, this, names[row]);
        box->SetBounds(290, 12 + row * 42, 160, 22);
        box->SetVisible(false);
        *boxes[row] = box;
    }
}

}  // namespace duvo
