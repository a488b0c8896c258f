// The other-liquids tab's temperature range: only an upper limit, from the
// water boiling curve at the tab's nominal p1, in °C for every liquid.
#include <gtest/gtest.h>

#include "common/NumberText.h"
#include "support/SizingWindow.h"

namespace duvo {
namespace {

class OtherLiquidsTemperature : public test::SizingWindow {};

TEST_F(OtherLiquidsTemperature, TheLimitFollowsTheNominalP1) {
    TForm4& f = *Form4;
    f.otherLiquidsTemperatureLimit();
    EXPECT_FALSE(f.Label89->Visible());
    EXPECT_EQ(f.Label89->Caption(), "110");

    f.Edit90->SetText("1");
    f.CB111->SetItemIndex(1);
    f.otherLiquidsTemperatureLimit();
    EXPECT_EQ(f.Label89->Caption(), "99,7");
    EXPECT_TRUE(f.Label89->Visible() && f.Label164->Visible());

    f.Edit90->SetText("0");  // no limit at 0: the label keeps its text
    f.otherLiquidsTemperatureLimit();
    EXPECT_EQ(f.Label89->Caption(), "99,7");
    EXPECT_TRUE(f.Label89->Visible());

    f.Edit90->SetText("");
    f.otherLiquidsTemperatureLimit();
    EXPECT_FALSE(f.Label89->Visible() || f.Label164->Visible());

    f.Edit90->SetText(",");
    EXPECT_THROW(f.otherLiquidsTemperatureLimit(), EConvertError);
    EXPECT_FALSE(f.Label89->Visible());
    EXPECT_EQ(f.Label89->Caption(), "99,7");
}

TEST_F(OtherLiquidsTemperature, TheCheckOnlyDisablesOBLICZ) {
    struct Row {
        const char* nominal;
        const char* maximal;
        bool outside;
        std::size_t messages;
    };
    const Row rows[] = {
        {"150", "", true, 0},
        {"-20", "", false, 0},
        {"", "99,8", true, 0},
        {"1-", "", false, 1},
    };
    TForm4& f = *Form4;
    // The check alone, without the watcher that typing a temperature runs.
    f.Edit93->OnChange = nullptr;
    f.Edit97->OnChange = nullptr;
    f.Label89->SetCaption("99,7");
    f.Zapisz1->SetEnabled(true);
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.nominal) + "|" + r.maximal);
        platform.clearMessages();
        f.BitBtn3->SetEnabled(true);
        f.Edit93->SetText(r.nominal);
        f.Edit97->SetText(r.maximal);
        f.otherLiquidsTemperatureCheck();
        EXPECT_EQ(f.BitBtn3->Enabled(), !r.outside);
        for (TLabel* l : {f.Label89, f.Label164}) {
            EXPECT_EQ(l->Font().Color, r.outside ? clRed : clBlack) << l->Name();
        }
        EXPECT_EQ(platform.messageTexts(),
                  std::vector<std::string>(r.messages, "Nie poprawna wartość temperatury"));
        EXPECT_TRUE(f.Zapisz1->Enabled());
    }
}

}  // namespace
}  // namespace duvo
