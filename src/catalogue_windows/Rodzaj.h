#pragma once
// Edits the kinds of a catalogue valve.

#include "catalogue_windows/ColumnEditor.h"

namespace duvo {

class TForm31 : public ColumnEditor {
public:
    explicit TForm31(TComponent* Owner);
};

extern TForm31* Form31;

}  // namespace duvo
