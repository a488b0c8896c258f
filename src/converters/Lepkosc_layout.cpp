#include "converters/Lepkosc.h"
#include "units/ViscosityUnits.h"

namespace duvo {

TForm35* Form35 = nullptr;

namespace {

const ConverterLayout kLayout{
    .caption = "Przelicznik jednostek-Lepkość kinematyczna",
    .borderStyle = TFormBorderStyle::bsSizeable,
    .font = TFont{},
    .clientWidth = 474,
    .clientHeight = 297,
    .titleName = "Label3",
    .title = "Lepkość kinematyczna",
    .titlePlace = {100, 24},
    .panel2 = {79, 69, 316, 198},
    .label1 = {111, 20},
    .edit1 = {39, 49, 149, 26},
    .jedn1 = {197, 49, 90, 26},
    .bevelName = "Bevel1",
    .bevel = {4, 101, 310, 7},
    .label2 = {121, 118},
    .edit2 = {39, 148, 149, 26},
    .jedn2 = {197, 148, 90, 26},
    .valueUnits = kViscosityUnits,
    .resultUnits = kViscosityUnits,
    .result = viscosityResult,
};

}  // namespace

TForm35::TForm35(TComponent* Owner) : ConverterWindow(Owner, "Form35") {
    layout();
}

void TForm35::layout() {
    frame(kLayout, Label3, Bevel1);
}

}  // namespace duvo
