#pragma once
// The settings window: recolours the title panel and the windows of the
// sizing, proposal, converters and catalogues while the program runs.

#include "ui/ColorBox.h"
#include "ui/Form.h"

namespace duvo {

class TForm40 : public TForm {
public:
    explicit TForm40(TComponent* Owner);

    TColorBox* ColorBox1;  // the main window's title panel
    TColorBox* ColorBox2;  // the sizing window
    TColorBox* ColorBox3;  // the proposal window
    TColorBox* ColorBox5;  // the converters
    TColorBox* ColorBox6;  // the valve catalogue windows
    TColorBox* ColorBox7;  // the actuator catalogue windows

private:
    void layout();
};

extern TForm40* Form40;

}  // namespace duvo
