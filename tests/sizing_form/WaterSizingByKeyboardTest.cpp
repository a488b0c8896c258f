// A whole water sizing as a person does it: tick the states, type their
// inputs key by key, click "OBLICZ", read the results.
#include <gtest/gtest.h>

#include "sizing_form/WaterTab.h"

namespace duvo {
namespace {

class WaterSizingByKeyboard : public test::WaterTab {};

TEST_F(WaterSizingByKeyboard, ThreeStatesTypedThenCalculated) {
    TForm4& f = *Form4;
    // FL and Fd as the valve-type table shows them; its bound boxes are not
    // reachable by the keyboard.
    valve(Tab::Water, "0,9");

    f.TCB1->toggle();
    f.Edit1->typeText("500");
    f.Edit2->typeText("300");
    f.Edit3->typeText("20");
    f.Edit6->typeText("20");
    EXPECT_TRUE(calculationAvailable());
    EXPECT_EQ(f.Label156->Caption(), "151,8");

    f.TCB2->toggle();
    EXPECT_TRUE(calculationBlocked());
    f.Edit14->typeText("100");
    f.Edit15->typeText("50");
    f.Edit16->typeText("20");
    f.Edit19->typeText("15");

    f.TCB3->toggle();
    f.Edit20->typeText("1000");
    f.Edit21->typeText("500");
    f.Edit22->typeText("20");
    f.Edit25->typeText("80");
    EXPECT_TRUE(calculationAvailable());
    EXPECT_FALSE(f.BitBtn2->Visible());
    EXPECT_TRUE(rangeBlack());

    f.BitBtn1->clickByUser();

    struct Shown {
        TEdit *pc, *pv, *rho, *nu, *kv;
        const char *pvText, *rhoText, *nuText, *kvText;
    };
    const Shown states[] = {
        {f.Edit11, f.Edit10, f.Edit9, f.Edit30, f.Edit12, "2,33", "998,44", "1,0027", "14,131"},
        {f.Edit53, f.Edit52, f.Edit51, f.Edit57, f.Edit26, "1,7", "999,1", "1,1403", "28,272"},
        {f.Edit56, f.Edit55, f.Edit54, f.Edit58, f.Edit27, "47,26", "972,22", "0,3646", "8,819"},
    };
    for (const Shown& s : states) {
        SCOPED_TRACE(s.kv->Name());
        EXPECT_EQ(s.pc->Text(), "22120");
        EXPECT_EQ(s.pv->Text(), s.pvText);
        EXPECT_EQ(s.rho->Text(), s.rhoText);
        EXPECT_EQ(s.nu->Text(), s.nuText);
        EXPECT_EQ(s.kv->Text(), s.kvText);
        EXPECT_TRUE(s.kv->Enabled());
    }
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_TRUE(calculationAvailable());
}

}  // namespace
}  // namespace duvo
