#pragma once
// The printer setup dialog: Execute asks the platform to choose and set up the
// printer that the next document goes to.

#include <string>
#include <utility>

#include "ui/Component.h"

namespace duvo {

class TPrinterSetupDialog : public TComponent {
public:
    TPrinterSetupDialog(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {}

    // True when the person confirmed the printer.
    bool Execute();
};

}  // namespace duvo
