#pragma once
// Edits the control types of a catalogue actuator.

#include "catalogue_windows/ColumnEditor.h"

namespace duvo {

class TForm27 : public ColumnEditor {
public:
    explicit TForm27(TComponent* Owner);
};

extern TForm27* Form27;

}  // namespace duvo
