#pragma once
// Edits the actuator types allowed for a catalogue valve.

#include "ui/Form.h"

namespace duvo {

class TForm26 : public TForm {
public:
    explicit TForm26(TComponent* Owner);

private:
    void layout();
};

extern TForm26* Form26;

}  // namespace duvo
