// The engineer picks another Kvs or diameter after a calculation. Velocities
// and travels come from the independent model described in KvRunTest.
#include <gtest/gtest.h>

#include "support/SizingWindow.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;

class Picks : public test::SizingWindow {
protected:
    // Kv 2,3 in the nominal state of the tab: 2,5 preselected, then 100 mm.
    void SetUp() override {
        SizingWindow::SetUp();
        catalogue({
            {"V1", "Przelotowy", {"15", "100", "20"}, {"0,4", "1", "2,5"}, {}, {}},
            {"V2", "Przelotowy", {"25", "32"}, {"1,6", "4"}, {}, {}},
            {"V3", "Przelotowy", {}, {"6,3"}, {}, {}},
        });
        for (TComboBox* kinds : {Form4->ComboBox2, Form4->ComboBox1}) {
            kinds->Items().Add("");
            kinds->Items().Add("Przelotowy");
        }
        Form4->Show();
    }

    StateControls computed(Tab t) {
        valve(t, "0,9");
        if (t == Tab::Water) {
            enter(t, State::Nominal, "100", "99", "0,23", "4");
        } else {
            Form4->PageControl1->SetActivePage(Form4->TabSheet3);
            enter(t, State::Nominal, "200", "100", "2,3");
            liquid(State::Nominal, "0", "1000", "1", "3000");
        }
        calculate(t);
        platform.clearMessages();
        return state(t, State::Nominal);
    }

    static int indexOf(const TComboBox* c, const char* text) { return c->Items().IndexOf(text); }
};

TEST_F(Picks, AnotherKvsListsItsDiametersAndRedoesVelocityAndTravel) {
    StateControls c = computed(Tab::Water);
    ASSERT_EQ(c.kvs->Text(), "2,5");
    ASSERT_EQ(c.diameters->Text(), "100");
    c.kvs->pick(indexOf(c.kvs, "4"));
    EXPECT_EQ(c.diameters->Items().toVector(), (Texts{"25", "32"}));
    EXPECT_EQ(c.diameters->Text(), "25");
    EXPECT_EQ(c.velocity->Text(), "0,13");
    EXPECT_EQ(c.travel->Text(), "85,98");
    EXPECT_EQ(c.travelLabel->Color(), clActiveBorder);
    EXPECT_TRUE(Form4->ComboBox2->Enabled());
    // No kind chosen yet: nothing to hand on.
    EXPECT_FALSE(Form4->Button1->Enabled());
    EXPECT_FALSE(Form4->LMDButton3->Enabled());
    EXPECT_TRUE(platform.messages().empty());

    // With a kind chosen the proposal opens; the parameter check never opens here.
    Form4->ComboBox2->SetItemIndex(1);
    c.kvs->pick(indexOf(c.kvs, "2,5"));
    EXPECT_TRUE(Form4->Button1->Enabled());
    EXPECT_FALSE(Form4->LMDButton3->Enabled());
}

// The pick offers no kind; a kind already chosen in the offered list still
// opens the proposal, a kind left in a closed list (as an open restores it)
// does not.
TEST_F(Picks, AKvsBelowKvLeavesTheCharacteristic) {
    for (bool kindOffered : {true, false}) {
        SCOPED_TRACE(kindOffered ? "kind offered" : "kind list closed");
        StateControls c = computed(Tab::Water);
        Form4->ComboBox2->SetItemIndex(1);
        Form4->ComboBox2->SetEnabled(kindOffered);
        c.kvs->pick(indexOf(c.kvs, "1,6"));
        EXPECT_EQ(c.travel->Text(), "---");
        EXPECT_EQ(c.travelLabel->Color(), clRed);
        EXPECT_EQ(platform.messageTexts(), Texts{"Punkt pracy poza obszarem charakterystyki"});
        EXPECT_EQ(Form4->ComboBox2->Enabled(), kindOffered);
        EXPECT_EQ(Form4->Button1->Enabled(), kindOffered);
        EXPECT_FALSE(Form4->LMDButton3->Enabled());
    }
}

TEST_F(Picks, TheEmptyItemWithdrawsTheStatesValve) {
    StateControls c = computed(Tab::Water);
    Form4->ComboBox2->SetItemIndex(1);
    Form4->Button1->SetEnabled(true);
    Form4->LMDButton3->SetEnabled(true);
    c.velocityLabel->SetColor(clRed);
    c.kvs->pick(0);
    EXPECT_EQ(c.diameters->Items().Count(), 0);
    EXPECT_EQ(c.velocity->Text(), "");
    EXPECT_EQ(c.travel->Text(), "");
    EXPECT_EQ(c.velocityLabel->Color(), clActiveBorder);
    EXPECT_EQ(c.travelLabel->Color(), clActiveBorder);
    EXPECT_EQ(Form4->ComboBox2->ItemIndex(), 0);
    EXPECT_FALSE(Form4->ComboBox2->Enabled());
    EXPECT_FALSE(Form4->Button1->Enabled());
    EXPECT_FALSE(Form4->LMDButton3->Enabled());
}

TEST_F(Picks, AKvsWithoutDiametersHasNoVelocity) {
    StateControls c = computed(Tab::OtherLiquids);
    c.diameters->pick(indexOf(c.diameters, "15"));
    ASSERT_EQ(c.velocity->Text(), "3,62");
    c.kvs->pick(indexOf(c.kvs, "6,3"));
    EXPECT_EQ(c.diameters->Items().Count(), 0);
    EXPECT_EQ(c.velocity->Text(), "");
    EXPECT_EQ(c.velocityLabel->Color(), clActiveBorder);
    EXPECT_EQ(c.velocity->Font().Color, clBlack);
    EXPECT_EQ(c.travel->Text(), "74,48");
}

TEST_F(Picks, ADiameterChangesOnlyTheVelocity) {
    StateControls c = computed(Tab::OtherLiquids);
    // The water tab's flow unit does not count here.
    Form4->CB3->SetItemIndex(1);
    std::string travel = c.travel->Text();
    c.diameters->pick(indexOf(c.diameters, "15"));
    EXPECT_EQ(c.velocity->Text(), "3,62");
    EXPECT_EQ(c.velocityLabel->Color(), clRed);
    EXPECT_EQ(c.velocity->Font().Color, clRed);
    c.diameters->pick(indexOf(c.diameters, "20"));
    EXPECT_EQ(c.velocity->Text(), "2,03");
    EXPECT_EQ(c.velocityLabel->Color(), clActiveBorder);
    EXPECT_EQ(c.velocity->Font().Color, clBlack);
    EXPECT_EQ(c.travel->Text(), travel);
    EXPECT_EQ(c.kvs->Text(), "2,5");
    EXPECT_FALSE(Form4->BitBtn4->Enabled());

    Form4->CB333->SetItemIndex(1);
    c.diameters->pick(indexOf(c.diameters, "15"));
    EXPECT_EQ(c.velocity->Text(), "0,22");
}

TEST_F(Picks, ATypedMaximalDiameterThatIsNotANumberIsReported) {
    valve(Tab::OtherLiquids, "0,9");
    Form4->PageControl1->SetActivePage(Form4->TabSheet3);
    enter(Tab::OtherLiquids, State::Maximal, "200", "100", "2,3");
    liquid(State::Maximal, "0", "1000", "1", "3000");
    calculate(Tab::OtherLiquids);
    Form4->SREDMAX11->selectByUser(0, 3);
    Form4->SREDMAX11->pasteText("DN");
    EXPECT_EQ(platform.errorTexts(), Texts{"'DN' is not a valid floating point value."});
    EXPECT_EQ(Form4->Edit37->Text(), "0,08");
}

}  // namespace
}  // namespace duvo
