// The temperature range beside each tab's temperature inputs: its labels
// follow the nominal p1 of the tab, and the check reads the limits back from
// them.
#include <optional>

#include "common/Precision.h"
#include "sizing_form/Dobor_zaworu.h"
#include "sizing_form/TemperatureLimits.h"
#include "ui/Application.h"

namespace duvo {

namespace {

constexpr const char* kNotATemperature = "Nie poprawna wartość temperatury";

void showLabels(std::initializer_list<TLabel*> labels, bool shown) {
    for (TLabel* l : labels) {
        l->SetVisible(shown);
    }
}

void paintLabels(std::initializer_list<TLabel*> labels, bool outside) {
    for (TLabel* l : labels) {
        l->SetFontColor(outside ? clRed : clBlack);
    }
}

void reportNotNumbers(const TemperatureVerdict& verdict) {
    for (int i = 0; i < verdict.notNumbers; ++i) {
        ShowMessage(kNotATemperature);
    }
}

}  // namespace

void TForm4::waterTemperatureLimit() {
    if (Edit1->Text().empty()) {
        showLabels({Label75, Label156, Label26}, false);
        return;
    }
    std::optional<double> t = upperTemperatureLimit(Edit1->Text(), CB1->ItemIndex() == 1);
    if (t) {
        Label156->SetCaption(upperLimitText(*t, CB4->ItemIndex() == 0));
    }
    showLabels({Label75, Label156, Label26}, true);
    if (t) {
        TempMaxWody = st32(*t);
    }
}

void TForm4::waterTemperatureCheck() {
    TemperatureVerdict verdict = checkWaterTemperatures(Label75->Caption(), Label156->Caption(),
                                                        {Edit6->Text(), Edit19->Text(), Edit25->Text()});
    reportNotNumbers(verdict);
    if (verdict.outside) {
        BitBtn1->SetEnabled(false);
        Zapisz1->SetEnabled(false);
    }
    paintLabels({Label75, Label26, Label156}, verdict.outside);
}

void TForm4::otherLiquidsTemperatureLimit() {
    if (Edit90->Text().empty()) {
        showLabels({Label89, Label164}, false);
        return;
    }
    if (std::optional<double> t = upperTemperatureLimit(Edit90->Text(), CB111->ItemIndex() == 1)) {
        Label89->SetCaption(upperLimitText(*t, false));
    }
    showLabels({Label89, Label164}, true);
}

void TForm4::otherLiquidsTemperatureCheck() {
    TemperatureVerdict verdict =
        checkOtherLiquidsTemperatures(Label89->Caption(), {Edit93->Text(), Edit64->Text(), Edit97->Text()});
    reportNotNumbers(verdict);
    if (verdict.outside) {
        BitBtn3->SetEnabled(false);
    }
    paintLabels({Label164, Label89}, verdict.outside);
}

}  // namespace duvo
