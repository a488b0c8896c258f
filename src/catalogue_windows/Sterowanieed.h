#pragma once
// Edits the control types of a catalogue actuator.

#include "ui/Form.h"

namespace duvo {

class TForm27 : public TForm {
public:
    explicit TForm27(TComponent* Owner);

private:
    void layout();
};

extern TForm27* Form27;

}  // namespace duvo
