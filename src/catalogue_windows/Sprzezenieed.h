#pragma once
// Edits the feedback signals of a catalogue actuator.

#include "ui/Form.h"

namespace duvo {

class TForm28 : public TForm {
public:
    explicit TForm28(TComponent* Owner);

private:
    void layout();
};

extern TForm28* Form28;

}  // namespace duvo
