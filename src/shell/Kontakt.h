#pragma once
// The contact window: the maker's address, mail and web page.

#include "ui/Form.h"

namespace duvo {

class TForm13 : public TForm {
public:
    explicit TForm13(TComponent* Owner);

private:
    void layout();
};

extern TForm13* Form13;

}  // namespace duvo
