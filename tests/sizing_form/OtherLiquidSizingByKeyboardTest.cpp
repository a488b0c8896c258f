// A whole sizing of another liquid as a person does it: the liquid chosen in
// its list, three states ticked and typed key by key, "OBLICZ", the results
// read, then "Anulowanie obliczeń".
#include <gtest/gtest.h>

#include "sizing_form/OtherLiquidsTab.h"

namespace duvo {
namespace {

class OtherLiquidSizingByKeyboard : public test::OtherLiquidsTab {};

TEST_F(OtherLiquidSizingByKeyboard, ThreeStatesOfEthanolTypedCalculatedAndReset) {
    TForm4& f = *Form4;
    chooseLiquid(1);  // "Etanol": 789,3 kg/m3 at 20 °C
    typeState(State::Nominal, "500", "300", "10");
    EXPECT_TRUE(calculationAvailable());
    EXPECT_EQ(f.Label89->Caption(), "151,8");
    typeState(State::Minimal, "400", "300", "5");
    typeState(State::Maximal, "600", "300", "15");
    const std::vector<std::string> ethanol = {"789,3", "20", "1,51", "5,87", "6148"};
    for (State s : kStates) {
        EXPECT_EQ(properties(s), ethanol);
    }
    ASSERT_TRUE(calculationAvailable());
    EXPECT_FALSE(f.BitBtn5->Visible());

    f.BitBtn3->clickByUser();
    // Not choked, turbulent: Kv = Q / 0,1 * sqrt(0,7893 / dp[kPa]) by hand.
    struct Shown {
        State state;
        const char* kv;
    };
    for (const Shown& s :
         {Shown{State::Nominal, "6,282"}, Shown{State::Minimal, "4,442"}, Shown{State::Maximal, "7,694"}}) {
        StateControls c = state(Tab::OtherLiquids, s.state);
        SCOPED_TRACE(c.kv->Name());
        EXPECT_EQ(c.kv->Text(), s.kv);
        EXPECT_EQ(c.kvs->Text(), "10");
        EXPECT_FALSE(c.kvsCover->Visible());
        EXPECT_NE(c.velocity->Text(), "");
        EXPECT_NE(c.travel->Text(), "");
    }
    EXPECT_NE(f.E16->Text(), "");
    EXPECT_TRUE(platform.messages().empty());

    f.LMDButton2->clickByUser();
    EXPECT_TRUE(f.TCB111->Checked());
    EXPECT_FALSE(f.TCB222->Checked() || f.TCB333->Checked());
    for (State s : kStates) {
        StateControls c = state(Tab::OtherLiquids, s);
        SCOPED_TRACE(c.kv->Name());
        for (TEdit* e :
             {c.p1, c.p2, c.Q, c.T, c.rho, c.pv, c.pc, c.nu, c.kv, c.velocity, c.travel, c.noise}) {
            EXPECT_EQ(e->Text(), "") << e->Name();
        }
        EXPECT_EQ(c.kvs->Items().Count(), 0);
        EXPECT_TRUE(c.kvsCover->Visible() && c.diametersCover->Visible());
    }
    EXPECT_EQ(f.E15->Text(), "");
    EXPECT_EQ(f.E16->Text(), "");
    EXPECT_TRUE(f.Edit62->Visible());
    EXPECT_EQ(f.DB111->Text(), "Etanol");
    EXPECT_FALSE(calculationAvailable());
    EXPECT_TRUE(f.Edit90->Enabled());
    EXPECT_FALSE(f.Edit59->Enabled() || f.Edit94->Enabled());
    EXPECT_FALSE(f.TCB222->Enabled());
    EXPECT_TRUE(platform.messages().empty());
}

}  // namespace
}  // namespace duvo
