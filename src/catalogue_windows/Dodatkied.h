#pragma once
// Edits the additional parameters of a catalogue actuator.

#include "catalogue_windows/ColumnEditor.h"

namespace duvo {

class TForm30 : public ColumnEditor {
public:
    explicit TForm30(TComponent* Owner);
};

extern TForm30* Form30;

}  // namespace duvo
