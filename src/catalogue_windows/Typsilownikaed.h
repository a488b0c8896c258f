#pragma once
// Edits the actuator types of a catalogue valve, picked from the actuator catalogue.

#include "catalogue_windows/ColumnEditor.h"

namespace duvo {

class TForm26 : public ColumnEditor {
public:
    explicit TForm26(TComponent* Owner);
};

extern TForm26* Form26;

}  // namespace duvo
