#pragma once
// The calendar window.

#include "ui/Form.h"

namespace duvo {

class TForm9 : public TForm {
public:
    explicit TForm9(TComponent* Owner);

private:
    void layout();
};

extern TForm9* Form9;

}  // namespace duvo
