#pragma once
// Edits the feedback signals of a catalogue actuator.

#include "catalogue_windows/ColumnEditor.h"

namespace duvo {

class TForm28 : public ColumnEditor {
public:
    explicit TForm28(TComponent* Owner);
};

extern TForm28* Form28;

}  // namespace duvo
