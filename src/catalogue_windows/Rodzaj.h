#pragma once
// Edits the valve kinds of a catalogue valve.

#include "ui/Form.h"

namespace duvo {

class TForm31 : public TForm {
public:
    explicit TForm31(TComponent* Owner);

private:
    void layout();
};

extern TForm31* Form31;

}  // namespace duvo
