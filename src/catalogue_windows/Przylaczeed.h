#pragma once
// Edits the connection types of a catalogue valve.

#include "ui/Form.h"

namespace duvo {

class TForm25 : public TForm {
public:
    explicit TForm25(TComponent* Owner);

private:
    void layout();
};

extern TForm25* Form25;

}  // namespace duvo
