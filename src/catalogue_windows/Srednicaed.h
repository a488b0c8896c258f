#pragma once
// Edits the nominal diameters of a catalogue valve.

#include "ui/Form.h"

namespace duvo {

class TForm23 : public TForm {
public:
    explicit TForm23(TComponent* Owner);

private:
    void layout();
};

extern TForm23* Form23;

}  // namespace duvo
