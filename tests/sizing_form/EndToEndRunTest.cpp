// One whole sizing per tab: three states entered (typed on the water tab,
// set from code on the other-liquids tab), "OBLICZ" clicked, every result
// control read back. The expected texts come from the independent model
// described in KvRunTest, which covers every step of a state.
#include <gtest/gtest.h>

#include "sizing_form/WaterTab.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;

struct Expected {
    State state;
    const char *kv, *kvs, *velocity;
    bool fast;
    const char *travel, *noise;
    const char *pv, *rho, *nu;  // water only
};

class EndToEnd : public test::WaterTab {
protected:
    void SetUp() override {
        WaterTab::SetUp();
        catalogue({
            {"RZP-1G", "Przelotowy", {"15", "20", "25"}, {"1", "1,6", "2,5", "4"}, {}, {}},
            {"RZP-1K", "Przelotowy", {"32", "40", "50"}, {"6,3", "10", "16", "25"}, {}, {}},
            {"RZP-2K", "Przelotowy", {"100", "65", "80"}, {"40", "63", "100", "160"}, {}, {}},
        });
    }

    void check(Tab t, const Expected& e) {
        SCOPED_TRACE(static_cast<int>(e.state));
        StateControls c = state(t, e.state);
        EXPECT_EQ(c.kv->Text(), e.kv);
        EXPECT_EQ(c.kvs->Items().toVector(),
                  (Texts{"", "1", "1,6", "2,5", "4", "6,3", "10", "16", "25", "40", "63", "100", "160"}));
        EXPECT_EQ(c.kvs->Text(), e.kvs);
        EXPECT_EQ(c.diameters->Items().toVector(), (Texts{"32", "40", "50"}));
        EXPECT_EQ(c.diameters->Text(), "32");
        EXPECT_EQ(c.velocity->Text(), e.velocity);
        EXPECT_EQ(c.velocityLabel->Color(), e.fast ? clRed : clActiveBorder);
        EXPECT_EQ(c.velocity->Font().Color, e.fast ? clRed : clBlack);
        EXPECT_EQ(c.travel->Text(), e.travel);
        EXPECT_EQ(c.noise->Text(), e.noise);
        for (TWinControl* usable : std::initializer_list<TWinControl*>{c.kvs, c.diameters}) {
            EXPECT_TRUE(usable->usableByUser()) << usable->Name();
        }
        if (t == Tab::Water) {
            EXPECT_EQ(c.pc->Text(), "22120");
            EXPECT_EQ(c.pv->Text(), e.pv);
            EXPECT_EQ(c.rho->Text(), e.rho);
            EXPECT_EQ(c.nu->Text(), e.nu);
            EXPECT_EQ(c.travelLabel->Color(), clActiveBorder);
        }
    }
};

TEST_F(EndToEnd, Water) {
    TForm4& f = *Form4;
    valve(Tab::Water, "0,9");
    test::typeThreeWaterStatesInA50MmPipe();
    ASSERT_TRUE(calculationAvailable());
    f.BitBtn1->clickByUser();
    const Expected expected[] = {
        {State::Nominal, "11,538", "16", "6,91", true, "91,72", "56,21", "2,33", "998,48", "1,0027"},
        {State::Minimal, "6,527", "10", "2,76", false, "89,19", "48,98", "2,33", "998,48", "1,0027"},
        {State::Maximal, "14,912", "16", "10,36", true, "98,22", "75,31", "12,29", "988,28", "0,5533"},
    };
    for (const Expected& e : expected) {
        check(Tab::Water, e);
    }
    EXPECT_EQ(Form4->E13->Text(), "Przepływ turbulentny");
    EXPECT_EQ(Form4->E14->Text(), "Uwaga możliwośc wystąpienia kawitacji");
    EXPECT_TRUE(Form4->ComboBox2->Enabled());
    EXPECT_FALSE(Form4->Button1->Enabled());
    EXPECT_FALSE(Form4->LMDButton3->Enabled());
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_TRUE(Form4->Panel11->Visible());
}

TEST_F(EndToEnd, OtherLiquids) {
    Form4->PageControl1->SetActivePage(Form4->TabSheet3);
    valve(Tab::OtherLiquids, "0,85", "0,46");
    diameters(Tab::OtherLiquids, "80", "80", "80");
    Form4->CB111->SetItemIndex(1);
    Form4->CB222->SetItemIndex(1);
    enter(Tab::OtherLiquids, State::Nominal, "5", "2", "25");
    enter(Tab::OtherLiquids, State::Minimal, "5", "3", "10");
    enter(Tab::OtherLiquids, State::Maximal, "5", "1", "40");
    for (State s : {State::Nominal, State::Minimal, State::Maximal}) {
        liquid(s, "3,17", "870", "5", "2500");
    }
    // What the input rules of this tab will leave for complete states.
    Form4->LMDCheckBox2->SetChecked(true);
    Form4->Edit42->SetText("5");
    Form4->BitBtn5->Hide();
    Form4->BitBtn3->SetEnabled(true);
    Form4->BitBtn3->clickByUser();
    const Expected expected[] = {
        {State::Nominal, "13,463", "16", "8,63", true, "95,63", "69,82", "", "", ""},
        {State::Minimal, "6,595", "10", "3,45", true, "89,46", "53,39", "", "", ""},
        {State::Maximal, "19,689", "25", "13,82", true, "93,95", "83,2", "", "", ""},
    };
    for (const Expected& e : expected) {
        check(Tab::OtherLiquids, e);
    }
    EXPECT_EQ(Form4->E15->Text(), "Przepływ turbulentny");
    EXPECT_EQ(Form4->E16->Text(), "Uwaga możliwośc wystąpienia kawitacji");
    EXPECT_TRUE(Form4->ComboBox1->Enabled());
    EXPECT_FALSE(Form4->BitBtn4->Enabled());
    for (TLabel* l : {Form4->Label23, Form4->Label68, Form4->Label24}) {
        EXPECT_TRUE(l->Visible());
    }
    EXPECT_TRUE(platform.messages().empty());
}

}  // namespace
}  // namespace duvo
