#pragma once
// The flow converter. With "kW" as the value's unit it takes a heat load and a
// temperature drop and shows the water flow that carries the load; the
// temperature-drop row then appears and the result row moves down.

#include "converters/ConverterWindow.h"

namespace duvo {

class TForm34 : public ConverterWindow {
public:
    explicit TForm34(TComponent* Owner);

    TLabel* Label5;  // the title
    TBevel* Bevel2;
    // The temperature-drop row, shown for a heat load only.
    TLabel* Label3;
    TEdit* Edit3;
    TLabel* Label4;

    void Edit3KeyPress(TObject* Sender, char32_t& Key);

    // A change converts again when the mode has what it needs.
    void Edit1Change(TObject* Sender);
    void JEDN1Change(TObject* Sender);
    void JEDN2Change(TObject* Sender);
    void Edit3Change(TObject* Sender);

    void Button1Click(TObject* Sender);

private:
    void layout();
    // The value is a heat load in kW.
    bool heatLoad() const;
    // Shows or hides the temperature-drop row and moves the result row.
    void placeRows(bool heatLoad);
};

extern TForm34* Form34;

}  // namespace duvo
