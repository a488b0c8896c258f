#pragma once
// Edits the Kvs values of a catalogue valve.

#include "catalogue_windows/ColumnEditor.h"

namespace duvo {

class TForm24 : public ColumnEditor {
public:
    explicit TForm24(TComponent* Owner);
};

extern TForm24* Form24;

}  // namespace duvo
