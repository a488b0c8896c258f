#pragma once
// Renames a catalogue valve type.

#include "catalogue_windows/RenameEditor.h"

namespace duvo {

class TForm38 : public RenameEditor {
public:
    explicit TForm38(TComponent* Owner);
};

extern TForm38* Form38;

}  // namespace duvo
