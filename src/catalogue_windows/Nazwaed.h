#pragma once
// Renames a catalogue actuator.

#include "ui/Form.h"

namespace duvo {

class TForm19 : public TForm {
public:
    explicit TForm19(TComponent* Owner);

private:
    void layout();
};

extern TForm19* Form19;

}  // namespace duvo
