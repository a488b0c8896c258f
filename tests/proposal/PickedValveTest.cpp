// A valve picked in the valve list with its options chosen by the valve
// filters, actuator-selection mode, the reset of the actuator filters (both
// keep the options chosen), closing and showing the window, and its toolbar.
#include <gtest/gtest.h>

#include <array>

#include "proposal/ProposalWindow.h"
#include "ui/Keys.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;

class PickedValve : public test::ProposalWindow {
protected:
    void SetUp() override {
        ProposalWindow::SetUp();
        openSmall();
        Form5->CheckBox2->toggle();
    }
};

TEST_F(PickedValve, ShowsWhatTheValveOffersAndTheActuatorsItLists) {
    TForm5& f = *Form5;
    choose(f.ListBox5, "RZP-2");

    EXPECT_EQ(items(f.CBP5->Items()), (Texts{"Przelotowy", "Trójdrogowy"}));
    EXPECT_EQ(items(f.CBP1->Items()), (Texts{"50", "65"}));
    EXPECT_EQ(items(f.CBP2->Items()), (Texts{"100", "16", "25"}));
    EXPECT_EQ(items(f.CBP3->Items()), (Texts{"Kołnierz PN16", "Kołnierz PN25"}));
    for (const TComboBox* c : {f.CBP1, f.CBP2, f.CBP3, f.CBP5}) {
        EXPECT_EQ(c->ItemIndex(), 0) << c->Name();
        EXPECT_TRUE(c->Enabled()) << c->Name();
    }
    EXPECT_EQ(f.CBP1->Text(), "50");
    EXPECT_TRUE(f.Label3->Enabled());
    EXPECT_TRUE(f.SpeedButton1->Enabled());
    EXPECT_TRUE(f.PG1->Visible());
    EXPECT_TRUE(f.PG11->TabVisible());
    EXPECT_FALSE(f.TabSheet1->TabVisible());

    // Listed twice by the valve, an actuator stands once; one no record bears
    // stands too but offers nothing.
    EXPECT_EQ(items(f.ListBox1->Items()), (Texts{"BRAK", "SEL-25"}));
    EXPECT_EQ(items(f.ComboBox1->Items()), (Texts{"", "Trójpunktowe"}));
    EXPECT_EQ(items(f.ComboBox2->Items()), (Texts{"", "Potencjometr"}));
    EXPECT_EQ(items(f.ComboBox3->Items()), (Texts{"", "230 V AC"}));
    for (const TComboBox* c : {f.ComboBox1, f.ComboBox2, f.ComboBox3}) {
        EXPECT_EQ(c->ItemIndex(), -1) << c->Name();
    }
    for (const TControl* c : std::initializer_list<const TControl*>{
             f.LMDComboBox1, f.ComboBox13, f.ComboBox14, f.ComboBox15, f.ComboBox16, f.ListBox4}) {
        EXPECT_FALSE(c->Visible()) << c->Name();
    }
    EXPECT_TRUE(f.ListBox1->Visible());
}

TEST_F(PickedValve, EachOptionStartsAtTheValueOfItsValveFilter) {
    // Kind, DN, Kvs and connection: the filters "Pokaż" runs with, the values
    // chosen after it (none when empty), the picked valve and its tab.
    struct Case {
        const char* name;
        Texts run;
        Texts changedAfter;
        const char* valve;
        Texts shown;
    };
    const Case cases[] = {
        {"every filter set",
         {"Trójdrogowy", "65", "25", "Kołnierz PN25"},
         {},
         "RZP-2",
         {"Trójdrogowy", "65", "25", "Kołnierz PN25"}},
        {"only a DN set", {"", "20", "", ""}, {}, "RZP-1", {"Przelotowy", "20", "2,5", "Gwint"}},
        {"a Kvs stored as 6,30 is found under 6,3",
         {"", "", "6,3", ""},
         {},
         "RZM-1",
         {"Mieszający", "20", "6,30", "Kołnierz PN16"}},
        {"values the valve does not list",
         {"", "", "", ""},
         {"Mieszający", "25", "6,3", "Gwint"},
         "RZP-2",
         {"Przelotowy", "50", "100", "Kołnierz PN16"}},
    };
    TForm5& f = *Form5;
    const std::array<TComboBox*, 4> filters{f.ComboBox6, f.SRED, f.KVS, f.Przylacze};
    auto set = [&](const Texts& values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            choose(filters[i], values[i]);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set(c.run);
        f.Button11->clickByUser();
        set(c.changedAfter);
        choose(f.ListBox5, c.valve);
        EXPECT_EQ((Texts{f.CBP5->Text(), f.CBP1->Text(), f.CBP2->Text(), f.CBP3->Text()}), c.shown);
    }
}

TEST_F(PickedValve, TheEngineersChoicesStayWhenTheValveIsShownAgain) {
    TForm5& f = *Form5;
    choose(f.SRED, "65");
    f.Button11->clickByUser();
    choose(f.ListBox5, "RZP-2");
    ASSERT_EQ(f.CBP1->Text(), "65");
    choose(f.CBP5, "Trójdrogowy");
    choose(f.CBP1, "50");
    choose(f.CBP2, "16");
    choose(f.CBP3, "Kołnierz PN25");
    auto shown = [&] { return Texts{f.CBP5->Text(), f.CBP1->Text(), f.CBP2->Text(), f.CBP3->Text()}; };
    const Texts chosen{"Trójdrogowy", "50", "16", "Kołnierz PN25"};

    f.CheckBox1->toggle();
    EXPECT_EQ(shown(), chosen) << "actuator selection on";
    choose(f.ComboBox1, "Trójpunktowe");
    f.SpeedButton2->clickByUser();
    EXPECT_EQ(items(f.ComboBox1->Items()), (Texts{"", "Trójpunktowe"}));
    EXPECT_EQ(shown(), chosen) << "actuator filters reset";
    f.CheckBox1->toggle();
    EXPECT_EQ(shown(), chosen) << "actuator selection off";
}

TEST_F(PickedValve, ActuatorSelectionOffersThePickedValvesActuatorsOrEveryActuator) {
    TForm5& f = *Form5;
    f.CheckBox1->toggle();
    EXPECT_TRUE(f.TabSheet1->TabVisible());
    EXPECT_EQ(f.PG1->ActivePage(), f.TabSheet1);
    EXPECT_EQ(items(f.ListBox1->Items()), (Texts{"SEL-10", "SEL-25", "SEL-6", "SPN-12"}));
    EXPECT_EQ(items(f.ComboBox3->Items()), (Texts{"", "230 V AC", "24 V AC", "24 V DC"}));
    for (const TControl* c : std::initializer_list<const TControl*>{f.ComboBox1, f.ComboBox2, f.ComboBox3,
                                                                    f.Label13, f.Label14, f.Label19}) {
        EXPECT_TRUE(c->Enabled()) << c->Name();
    }
    for (const TControl* c : std::initializer_list<const TControl*>{f.LMDComboBox1, f.LMDComboBox2,
                                                                    f.LMDComboBox3, f.ListBox2, f.ListBox3}) {
        EXPECT_FALSE(c->Visible()) << c->Name();
    }

    choose(f.ListBox5, "RZP-1");
    EXPECT_TRUE(f.PG11->TabVisible());
    EXPECT_TRUE(f.TabSheet1->TabVisible());
    EXPECT_EQ(items(f.ListBox1->Items()), (Texts{"SEL-10", "SEL-6"}));
    EXPECT_EQ(items(f.ComboBox1->Items()),
              (Texts{"", "Analogowe 0-10 V", "Analogowe 4-20 mA", "Trójpunktowe"}));

    // Ticking the mode again shows the picked valve again.
    f.CheckBox1->toggle();
    f.CheckBox1->toggle();
    EXPECT_EQ(items(f.ListBox1->Items()), (Texts{"SEL-10", "SEL-6"}));
    EXPECT_EQ(f.CBP1->Text(), "15");
}

TEST_F(PickedValve, UntickingActuatorSelectionHidesItsTabAndEmptiesThePickedActuator) {
    TForm5& f = *Form5;
    choose(f.ListBox5, "RZP-1");
    f.CheckBox1->toggle();
    f.ListBox1->SetItemIndex(0);
    f.ComboBox7->Items().Add("Trójpunktowe");
    f.CheckListBox1->Items().Add("Pokrętło");

    f.CheckBox1->toggle();

    EXPECT_FALSE(f.TabSheet1->TabVisible());
    EXPECT_EQ(f.PG1->ActivePage(), f.PG11);
    EXPECT_EQ(items(f.ListBox1->Items()), (Texts{"SEL-10", "SEL-6"}));
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    EXPECT_EQ(f.ComboBox7->Items().Count(), 0);
    EXPECT_EQ(f.CheckListBox1->Items().Count(), 0);
    EXPECT_EQ(f.ComboBox1->Items().Count(), 4);
    for (const TControl* c : std::initializer_list<const TControl*>{f.ComboBox1, f.ComboBox2, f.ComboBox3,
                                                                    f.Label13, f.SpeedButton2}) {
        EXPECT_FALSE(c->Enabled()) << c->Name();
    }
}

TEST_F(PickedValve, TheActuatorFiltersResetToEverythingThePickedValveOffers) {
    TForm5& f = *Form5;
    choose(f.ListBox5, "RZM-1");
    f.CheckBox1->toggle();
    // What a run of the filters may leave behind.
    f.ComboBox1->Items().Delete(1);
    f.ComboBox2->SetItemIndex(1);
    f.ListBox1->SetVisible(false);
    f.ListBox2->SetVisible(true);
    f.CheckListBox1->Items().Add("Pokrętło");
    f.SpeedButton2->SetEnabled(true);

    f.SpeedButton2->clickByUser();

    EXPECT_EQ(items(f.ListBox1->Items()), (Texts{"SEL-10", "SPN-12"}));
    EXPECT_EQ(items(f.ComboBox1->Items()),
              (Texts{"", "Analogowe 0-10 V", "Analogowe 4-20 mA", "Pneumatyczne"}));
    for (const TComboBox* c : {f.ComboBox1, f.ComboBox2, f.ComboBox3}) {
        EXPECT_EQ(c->ItemIndex(), 0) << c->Name();
    }
    EXPECT_TRUE(f.ListBox1->Visible());
    EXPECT_FALSE(f.ListBox2->Visible());
    EXPECT_EQ(f.CheckListBox1->Items().Count(), 0);
    EXPECT_FALSE(f.SpeedButton2->Enabled());

    // Without a picked valve it offers every actuator's values again.
    f.CheckBox2->toggle();
    f.CheckBox2->toggle();
    f.ComboBox3->Items().Delete(1);
    f.SpeedButton2->SetEnabled(true);
    f.SpeedButton2->clickByUser();
    EXPECT_EQ(items(f.ComboBox3->Items()), (Texts{"", "230 V AC", "24 V AC", "24 V DC"}));
}

TEST_F(PickedValve, ClosingForgetsThePickedValveAndTheActuatorFiltersButKeepsTheValveFilters) {
    TForm5& f = *Form5;
    f.ComboBox6->pick(2);
    f.Button11->clickByUser();
    choose(f.ListBox5, "RZP-1");
    f.CheckBox1->toggle();

    f.Zamknij2->clickByUser();

    EXPECT_FALSE(f.Visible());
    EXPECT_FALSE(f.CheckBox1->Checked());
    EXPECT_TRUE(f.CheckBox2->Checked());
    EXPECT_FALSE(f.PG1->Visible());
    EXPECT_EQ(f.ListBox5->ItemIndex(), -1);
    EXPECT_EQ(items(f.ListBox5->Items()), (Texts{"RZP-1", "RZP-2"}));
    EXPECT_EQ(f.ComboBox6->Text(), "Przelotowy");
    EXPECT_FALSE(f.SpeedButton1->Enabled());
    for (const TComboBox* c : {f.ComboBox1, f.ComboBox2, f.ComboBox3, f.CBP1, f.CBP2, f.CBP3, f.CBP5}) {
        EXPECT_EQ(c->Items().Count(), 0) << c->Name();
        EXPECT_FALSE(c->Enabled()) << c->Name();
    }

    // Shown again, actuator selection starts from every actuator.
    f.Show();
    f.CheckBox1->toggle();
    EXPECT_EQ(items(f.ComboBox3->Items()), (Texts{"", "230 V AC", "24 V AC", "24 V DC"}));
}

TEST_F(PickedValve, ShowingTheWindowModallyWhileItIsOnScreenBringsItToTheFront) {
    TForm5& f = *Form5;
    ASSERT_TRUE(f.Visible());
    EXPECT_NO_THROW(f.ShowModal());
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(platform.modalShown().empty());
    EXPECT_TRUE(platform.errors().empty());

    // Hidden, it is shown modally as usual.
    f.Close();
    platform.onModal(Form5, [](TForm& form) { form.Close(); });
    f.ShowModal();
    EXPECT_EQ(platform.modalShown().size(), 1u);
}

TEST_F(PickedValve, HelpTheMakersPageAndMail) {
    TForm5& f = *Form5;
    f.pressKey(VK_F1);
    f.LMDSpeedButton1->clickByUser();
    EXPECT_EQ(platform.helpRequests().size(), 2u);
    f.LMDSpeedButton3->clickByUser();
    ASSERT_EQ(platform.urls().size(), 1u);
    EXPECT_NE(platform.urls()[0].find("producent"), std::string::npos);
    f.LMDSpeedButton2->clickByUser();
    ASSERT_EQ(platform.mails().size(), 1u);
    EXPECT_EQ(platform.mails()[0].rfind("mailto:", 0), 0u);
}

}  // namespace
}  // namespace duvo
