#include "catalogue_windows/Wspkvsed.h"

namespace duvo {

TForm24* Form24 = nullptr;

TForm24::TForm24(TComponent* Owner) : TForm(Owner, "Form24") {
    layout();
}

void TForm24::layout() {
    SetCaption("Współczynnik Kvs");
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(380, 320);
}

}  // namespace duvo
