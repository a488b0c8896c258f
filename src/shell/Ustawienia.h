#pragma once
// The settings window: recolours the title panel and the windows of the
// sizing, proposal, converters and catalogues while the program runs. Each
// row's check box shows its colour box; a colour picked there goes to every
// area of the row at once, whether its window is shown or not.

#include "ui/CheckBox.h"
#include "ui/ColorBox.h"
#include "ui/Form.h"
#include "ui/Panel.h"

namespace duvo {

class TForm40 : public TForm {
public:
    explicit TForm40(TComponent* Owner);

    // The rows, each a panel with its check box.
    TPanel* Panel1;
    TCheckBox* CheckBox1;  // the main window's title panel
    TPanel* Panel2;
    TCheckBox* CheckBox2;  // the sizing window
    TPanel* Panel3;
    TCheckBox* CheckBox3;  // the proposal window
    TPanel* Panel4;
    TCheckBox* CheckBox6;  // the converters
    TPanel* Panel5;
    TCheckBox* CheckBox7;  // the valve catalogue windows
    TPanel* Panel6;
    TCheckBox* CheckBox8;  // the actuator catalogue windows

    // The colour boxes beside the rows.
    TPanel* Panel7;
    TColorBox* ColorBox1;
    TColorBox* ColorBox2;
    TColorBox* ColorBox3;
    TColorBox* ColorBox5;
    TColorBox* ColorBox6;
    TColorBox* ColorBox7;

    // A check box shows its row's colour box while it is checked.
    void CheckBox1Click(TObject* Sender);
    void CheckBox2Click(TObject* Sender);
    void CheckBox3Click(TObject* Sender);
    void CheckBox6Click(TObject* Sender);
    void CheckBox7Click(TObject* Sender);
    void CheckBox8Click(TObject* Sender);

    // A picked colour recolours the row's areas.
    void ColorBox1Change(TObject* Sender);
    void ColorBox2Change(TObject* Sender);
    void ColorBox3Change(TObject* Sender);
    void ColorBox5Change(TObject* Sender);
    void ColorBox6Change(TObject* Sender);
    void ColorBox7Change(TObject* Sender);

private:
    void layout();
    // Every area of the row of this colour box takes its colour.
    void recolour(TColorBox* TForm40::*box);
};

extern TForm40* Form40;

}  // namespace duvo
