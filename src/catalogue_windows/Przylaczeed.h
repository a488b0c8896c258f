#pragma once
// Edits the connection types of a catalogue valve.

#include "catalogue_windows/ColumnEditor.h"

namespace duvo {

class TForm25 : public ColumnEditor {
public:
    explicit TForm25(TComponent* Owner);
};

extern TForm25* Form25;

}  // namespace duvo
