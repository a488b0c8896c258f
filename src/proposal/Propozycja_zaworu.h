#pragma once
// The proposal window: picks a catalogue valve and a matching actuator for
// the sizing result and hands them to the order sheet.

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Panel.h"

namespace duvo {

class TForm5 : public TForm {
public:
    explicit TForm5(TComponent* Owner);

    TPanel* Panel2;
    TSpeedButton* Zawor;
    TSpeedButton* Silownik;
    TGroupBox* GroupBox1;
    TGroupBox* GroupBox2;
    TPanel* Panel1;

private:
    void layout();
};

extern TForm5* Form5;

}  // namespace duvo
