#pragma once
// Renames a catalogue valve.

#include "ui/Form.h"

namespace duvo {

class TForm38 : public TForm {
public:
    explicit TForm38(TComponent* Owner);

private:
    void layout();
};

extern TForm38* Form38;

}  // namespace duvo
