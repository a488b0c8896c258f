#include "shell/Kontakt.h"

#include <string>

#include "shell/Maker.h"
#include "ui/Application.h"

namespace duvo {

void TForm13::LMDButton1Click(TObject*) {
    Application->GetPlatform().openMail(std::string("mailto:") + kMakerMail);
}

void TForm13::LMDButton2Click(TObject*) {
    Application->GetPlatform().openUrl(kMakerWebPage);
}

}  // namespace duvo
