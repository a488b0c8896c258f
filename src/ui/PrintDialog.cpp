#include "ui/PrintDialog.h"

#include "ui/Application.h"

namespace duvo {

bool TPrinterSetupDialog::Execute() {
    return Application && Application->GetPlatform().printerSetupDialog();
}

}  // namespace duvo
