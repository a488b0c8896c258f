// Valve-selection mode, the valve filter run by "Pokaż", its reset and the
// filters' change reactions, as the engineer uses them.
#include <gtest/gtest.h>

#include "proposal/ProposalWindow.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;

class ValveSelection : public test::ProposalWindow {
protected:
    void SetUp() override {
        ProposalWindow::SetUp();
        openSmall();
    }
};

TEST_F(ValveSelection, TickingTheModeOpensTheFiltersAndTheValveTab) {
    TForm5& f = *Form5;
    f.CheckBox2->toggle();

    EXPECT_FALSE(f.ListBox7->Visible());
    EXPECT_TRUE(f.PG1->Visible());
    EXPECT_EQ(f.PG1->ActivePage(), f.PG11);
    EXPECT_TRUE(f.PG11->TabVisible());
    EXPECT_FALSE(f.TabSheet1->TabVisible());
    for (const TControl* c :
         std::initializer_list<const TControl*>{f.ComboBox6, f.SRED, f.KVS, f.Przylacze, f.Label18, f.Label77,
                                                f.Label76, f.Label100, f.Button11}) {
        EXPECT_TRUE(c->Enabled()) << c->Name();
    }
    for (const TControl* c : std::initializer_list<const TControl*>{f.CBP1, f.CBP2, f.CBP3, f.CBP5, f.Label3,
                                                                    f.SpeedButton1, f.SpeedButton4}) {
        EXPECT_FALSE(c->Enabled()) << c->Name();
    }
    // Switching the mode on runs no filter.
    EXPECT_EQ(f.ListBox5->Items().Count(), 3);
}

TEST_F(ValveSelection, ShowNarrowsTheValvesByTheFiltersChosen) {
    struct Case {
        const char* name;
        const char* kind;
        const char* diameter;
        const char* kvs;
        const char* connection;
        Texts valves;
    };
    const Case cases[] = {
        {"nothing chosen", "", "", "", "", {"RZM-1", "RZP-1", "RZP-2"}},
        {"a kind", "Przelotowy", "", "", "", {"RZP-1", "RZP-2"}},
        // Every kind the load offers finds its valves, a valve's second kind too.
        {"a second kind", "Trójdrogowy", "", "", "", {"RZP-2"}},
        {"a diameter", "", "20", "", "", {"RZM-1", "RZP-1"}},
        // "6,30" of the catalogue stands in the Kvs list as "6,3".
        {"a rounded Kvs", "", "", "6,3", "", {"RZM-1"}},
        {"a connection", "", "", "", "Kołnierz PN16", {"RZM-1", "RZP-2"}},
        {"kind and diameter", "Przelotowy", "65", "", "", {"RZP-2"}},
        {"all four", "Przelotowy", "20", "4", "Gwint", {"RZP-1"}},
        {"none left", "Mieszający", "65", "", "", {}},
    };
    TForm5& f = *Form5;
    f.CheckBox2->toggle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose(f.ComboBox6, c.kind);
        choose(f.SRED, c.diameter);
        choose(f.KVS, c.kvs);
        choose(f.Przylacze, c.connection);
        f.Button11->clickByUser();
        EXPECT_EQ(items(f.ListBox5->Items()), c.valves);
        EXPECT_EQ(f.ListBox5->ItemIndex(), -1);
        EXPECT_FALSE(f.ListBox7->Visible());
    }
}

TEST_F(ValveSelection, ShowLeavesNoValvePickedAndOffersTheReset) {
    TForm5& f = *Form5;
    f.CheckBox2->toggle();
    choose(Form5->ListBox5, "RZP-1");
    ASSERT_TRUE(f.SpeedButton1->Enabled());
    ASSERT_TRUE(f.PG1->Visible());

    f.Button11->clickByUser();
    EXPECT_FALSE(f.SpeedButton1->Enabled());
    EXPECT_FALSE(f.PG1->Visible());
    // With no filter chosen there is nothing to reset.
    EXPECT_FALSE(f.SpeedButton4->Enabled());

    choose(f.Przylacze, "Gwint");
    f.Button11->clickByUser();
    EXPECT_TRUE(f.SpeedButton4->Enabled());
}

TEST_F(ValveSelection, AChosenFilterDoesNotRunTheFilterAndEmptyKindDiameterAndKvsEndTheTransfer) {
    TForm5& f = *Form5;
    f.CheckBox2->toggle();
    choose(Form5->ListBox5, "RZP-2");
    ASSERT_TRUE(f.SpeedButton1->Enabled());

    choose(f.ComboBox6, "Mieszający");
    EXPECT_EQ(f.ListBox5->Items().Count(), 3);
    EXPECT_TRUE(f.SpeedButton1->Enabled());
    // The connection does not count.
    choose(f.Przylacze, "Gwint");
    choose(f.ComboBox6, "");
    EXPECT_FALSE(f.SpeedButton1->Enabled());

    f.ListBox5->pick(0);
    choose(f.KVS, "4");
    EXPECT_TRUE(f.SpeedButton1->Enabled());
    choose(f.KVS, "");
    EXPECT_FALSE(f.SpeedButton1->Enabled());
    f.ListBox5->pick(0);
    choose(f.SRED, "15");
    EXPECT_TRUE(f.SpeedButton1->Enabled());
    choose(f.SRED, "");
    EXPECT_FALSE(f.SpeedButton1->Enabled());
}

TEST_F(ValveSelection, TheResetListsEveryValveAndEndsActuatorSelection) {
    TForm5& f = *Form5;
    f.CheckBox2->toggle();
    choose(f.ComboBox6, "Mieszający");
    choose(f.KVS, "4");
    f.Button11->clickByUser();
    f.CheckBox1->toggle();
    ASSERT_TRUE(f.TabSheet1->TabVisible());
    // The hand-off locks the filters it preselects; the reset frees them.
    f.ComboBox6->SetEnabled(false);
    f.KVS->SetEnabled(false);
    f.SRED->SetEnabled(false);

    f.SpeedButton4->clickByUser();

    EXPECT_EQ(items(f.ListBox5->Items()), (Texts{"RZM-1", "RZP-1", "RZP-2"}));
    for (const TComboBox* c : {f.ComboBox6, f.SRED, f.KVS, f.Przylacze}) {
        EXPECT_EQ(c->ItemIndex(), 0) << c->Name();
        EXPECT_TRUE(c->Enabled()) << c->Name();
    }
    EXPECT_FALSE(f.CheckBox1->Checked());
    EXPECT_FALSE(f.TabSheet1->TabVisible());
    EXPECT_FALSE(f.SpeedButton4->Enabled());
}

TEST_F(ValveSelection, UntickingTheModeCoversTheValvesAndOffersEveryActuator) {
    TForm5& f = *Form5;
    f.CheckBox2->toggle();
    choose(Form5->ListBox5, "RZP-1");
    f.CheckBox1->toggle();
    ASSERT_EQ(items(f.ListBox1->Items()), (Texts{"SEL-10", "SEL-6"}));

    f.CheckBox2->toggle();

    EXPECT_TRUE(f.ListBox7->Visible());
    EXPECT_EQ(f.ListBox5->ItemIndex(), -1);
    EXPECT_FALSE(f.PG11->TabVisible());
    EXPECT_TRUE(f.TabSheet1->TabVisible());
    EXPECT_EQ(f.PG1->ActivePage(), f.TabSheet1);
    EXPECT_EQ(items(f.ListBox1->Items()), (Texts{"SEL-10", "SEL-25", "SEL-6", "SPN-12"}));
    for (const TControl* c :
         std::initializer_list<const TControl*>{f.ComboBox6, f.SRED, f.KVS, f.Przylacze, f.Label18,
                                                f.Button11, f.SpeedButton1, f.SpeedButton4}) {
        EXPECT_FALSE(c->Enabled()) << c->Name();
    }

    // Without actuator selection the tabs go with the mode.
    f.CheckBox1->toggle();
    EXPECT_FALSE(f.TabSheet1->TabVisible());
    EXPECT_EQ(f.PG1->ActivePage(), nullptr);
}

}  // namespace
}  // namespace duvo
