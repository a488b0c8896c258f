#include "order/Formularz1.h"

namespace duvo {

TForm36* Form36 = nullptr;

TForm36::TForm36(TComponent* Owner) : TForm(Owner, "Form36") {
    layout();
}

void TForm36::layout() {
    SetCaption("DUVO 2010-Formularz zamówienia");
    SetClientSize(801, 540);
}

}  // namespace duvo
