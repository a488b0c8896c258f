#pragma once
// Edits the Kvs values of a catalogue valve.

#include "ui/Form.h"

namespace duvo {

class TForm24 : public TForm {
public:
    explicit TForm24(TComponent* Owner);

private:
    void layout();
};

extern TForm24* Form24;

}  // namespace duvo
