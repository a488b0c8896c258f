#include "shell/About.h"

namespace duvo {

void TAboutBox::OKButtonClick(TObject*) {
    Close();
}

}  // namespace duvo
