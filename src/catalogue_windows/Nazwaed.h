#pragma once
// Renames a catalogue actuator type.

#include "catalogue_windows/RenameEditor.h"

namespace duvo {

class TForm19 : public RenameEditor {
public:
    explicit TForm19(TComponent* Owner);
};

extern TForm19* Form19;

}  // namespace duvo
