#include "converters/Przeplyw.h"
#include "units/FlowUnits.h"

namespace duvo {

TForm34* Form34 = nullptr;

namespace {

const ConverterLayout kLayout{
    .caption = "Przelicznik jednostek-Przepływ",
    .borderStyle = TFormBorderStyle::bsSizeable,
    .font = TFont{},
    .clientWidth = 454,
    .clientHeight = 277,
    .titleName = "Label5",
    .title = "Przepływ",
    .titlePlace = {168, 24},
    .panel2 = {69, 59, 316, 198},
    .label1 = {121, 10},
    .edit1 = {39, 30, 169, 26},
    .jedn1 = {217, 30, 80, 26},
    .bevelName = "Bevel2",
    .bevel = {4, 85, 310, 7},
    .label2 = {130, 103},
    .edit2 = {39, 126, 169, 26},
    .jedn2 = {217, 126, 80, 26},
    .valueUnits = kFlowValueUnits,
    .resultUnits = kFlowResultUnits,
    .result = flowResult,
};

// The tops of the result row, without and with the temperature-drop row.
struct RowTops {
    int volume;
    int heatLoad;
};
constexpr RowTops kBevel2{85, 121};
constexpr RowTops kLabel2{103, 135};
constexpr RowTops kResult{126, 158};

}  // namespace

TForm34::TForm34(TComponent* Owner) : ConverterWindow(Owner, "Form34") {
    layout();
}

void TForm34::layout() {
    frame(kLayout, Label5, Bevel2);

    // 17 pixels: 13 points at 96 pixels per inch.
    Label3 = new TLabel(this, Panel2, "Label3");
    Label3->SetBounds(25, 62, 272, 19);
    Label3->SetFont(TFont{"Arial", 13, TFontStyles{true, false, false, false}, clWindowText});
    Label3->SetCaption("Spadek temperatury na odbiorniku");
    Edit3 = new TEdit(this, Panel2, "Edit3");
    Edit3->SetBounds(118, 84, 90, 26);
    Edit3->SetFont(kFieldFont);
    Edit3->SetTabOrder(2);
    // 18 pixels: 13 points.
    Label4 = new TLabel(this, Panel2, "Label4");
    Label4->SetBounds(214, 89, 20, 21);
    Label4->SetFont(TFont{"Arial", 13, TFontStyles{true, false, false, false}, clWindowText});
    Label4->SetCaption("*K");
    placeRows(false);

    Edit1->OnChange = bind(this, &TForm34::Edit1Change);
    JEDN1->OnChange = bind(this, &TForm34::JEDN1Change);
    JEDN2->OnChange = bind(this, &TForm34::JEDN2Change);
    Edit3->OnKeyPress = bind(this, &TForm34::Edit3KeyPress);
    Edit3->OnChange = bind(this, &TForm34::Edit3Change);
    Button1->OnClick = bind(this, &TForm34::Button1Click);
}

void TForm34::placeRows(bool heatLoad) {
    auto top = [heatLoad](RowTops t) { return heatLoad ? t.heatLoad : t.volume; };
    Bevel2->SetTop(top(kBevel2));
    Label2->SetTop(top(kLabel2));
    Edit2->SetTop(top(kResult));
    JEDN2->SetTop(top(kResult));
    Label3->SetVisible(heatLoad);
    Edit3->SetVisible(heatLoad);
    Label4->SetVisible(heatLoad);
}

}  // namespace duvo
