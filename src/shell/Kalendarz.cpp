#include "shell/Kalendarz.h"

namespace duvo {

void TForm9::LMDButton5Click(TObject*) {
    Close();
}

}  // namespace duvo
