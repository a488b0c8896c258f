#pragma once
// Edits the additional parameters of a catalogue actuator.

#include "ui/Form.h"

namespace duvo {

class TForm30 : public TForm {
public:
    explicit TForm30(TComponent* Owner);

private:
    void layout();
};

extern TForm30* Form30;

}  // namespace duvo
