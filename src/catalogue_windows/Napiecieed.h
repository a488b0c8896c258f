#pragma once
// Edits the supply voltages of a catalogue actuator.

#include "ui/Form.h"

namespace duvo {

class TForm29 : public TForm {
public:
    explicit TForm29(TComponent* Owner);

private:
    void layout();
};

extern TForm29* Form29;

}  // namespace duvo
