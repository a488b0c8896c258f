#include "converters/Temperatura.h"
#include "units/TemperatureUnits.h"

namespace duvo {

TForm33* Form33 = nullptr;

namespace {

const ConverterLayout kLayout{
    .caption = "Przelicznik jedostek-Temperatura",
    .borderStyle = TFormBorderStyle::bsSizeable,
    .font = TFont{},
    .clientWidth = 395,
    .clientHeight = 277,
    .titleName = "Label3",
    .title = "Temperatura",
    .titlePlace = {120, 24},
    .panel2 = {30, 69, 336, 178},
    .label1 = {121, 10},
    .edit1 = {69, 39, 149, 26},
    .jedn1 = {236, 39, 70, 26},
    .bevelName = "Bevel1",
    .bevel = {4, 81, 330, 8},
    .label2 = {130, 96},
    .edit2 = {69, 118, 149, 26},
    .jedn2 = {236, 118, 70, 26},
    .valueUnits = kTemperatureUnits,
    .resultUnits = kTemperatureUnits,
    .result = temperatureResult,
};

}  // namespace

TForm33::TForm33(TComponent* Owner) : ConverterWindow(Owner, "Form33") {
    layout();
}

void TForm33::layout() {
    frame(kLayout, Label3, Bevel1);
}

}  // namespace duvo
