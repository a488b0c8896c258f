#pragma once
// The title page shown while the program starts. Start-up keeps it in a
// local pointer: it has no global.

#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace duvo {

class TForm2 : public TForm {
public:
    explicit TForm2(TComponent* Owner);

    TImage* Image1;
    TLabel* Label1;

private:
    void layout();
};

}  // namespace duvo
