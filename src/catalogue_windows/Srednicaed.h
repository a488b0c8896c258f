#pragma once
// Edits the nominal diameters of a catalogue valve.

#include "catalogue_windows/ColumnEditor.h"

namespace duvo {

class TForm23 : public ColumnEditor {
public:
    explicit TForm23(TComponent* Owner);
};

extern TForm23* Form23;

}  // namespace duvo
