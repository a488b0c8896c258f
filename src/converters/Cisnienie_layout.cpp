#include "converters/Cisnienie.h"
#include "units/PressureUnits.h"

namespace duvo {

TForm32* Form32 = nullptr;

namespace {

const ConverterLayout kLayout{
    .caption = "Przelicznik jednostek-Ciśnienie",
    .borderStyle = TFormBorderStyle::bsSingle,
    // 15 pixels: 11 points at 96 pixels per inch.
    .font = TFont{"Arial", 11, TFontStyles{true, false, false, false}, clWindowText},
    .clientWidth = 385,
    .clientHeight = 260,
    .titleName = "Label3",
    .title = "Ciśnienie",
    .titlePlace = {128, 16},
    .panel2 = {29, 58, 327, 174},
    .label1 = {98, 10},
    .edit1 = {58, 34, 145, 26},
    .jedn1 = {230, 34, 69, 26},
    .bevelName = "Bevel1",
    .bevel = {4, 79, 321, 7},
    .label2 = {108, 95},
    .edit2 = {58, 116, 145, 26},
    .jedn2 = {230, 116, 69, 26},
    .valueUnits = kPressureUnits,
    .resultUnits = kPressureUnits,
    .result = pressureResult,
};

}  // namespace

TForm32::TForm32(TComponent* Owner) : ConverterWindow(Owner, "Form32") {
    layout();
}

void TForm32::layout() {
    frame(kLayout, Label3, Bevel1);
}

}  // namespace duvo
