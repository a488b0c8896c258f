#pragma once
// Edits the supply voltages of a catalogue actuator.

#include "catalogue_windows/ColumnEditor.h"

namespace duvo {

class TForm29 : public ColumnEditor {
public:
    explicit TForm29(TComponent* Owner);
};

extern TForm29* Form29;

}  // namespace duvo
