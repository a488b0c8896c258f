// The actuator filters in the window: set and taken away in any order, reset,
// rebuilt, reloaded; and the actuator picked in any of the four lists.
#include <gtest/gtest.h>

#include "catalogue/CascadeCatalogue.h"
#include "proposal/ProposalWindow.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;

class ActuatorFilters : public test::ProposalWindow {
protected:
    void SetUp() override {
        ProposalWindow::SetUp();
        valves(test::smallValves());
        actuators(test::cascadeActuators());
        open();
        Form5->CheckBox1->toggle();
    }

    // The one actuator list on show and its actuators.
    static const TListBox* shownList() {
        const TListBox* shown = nullptr;
        for (const TListBox* l : {Form5->ListBox1, Form5->ListBox2, Form5->ListBox3, Form5->ListBox4}) {
            if (l->Visible()) {
                EXPECT_EQ(shown, nullptr) << "two lists on show";
                shown = l;
            }
        }
        return shown;
    }
    static Texts shown() { return shownList() ? items(shownList()->Items()) : Texts{"no list"}; }
};

TEST_F(ActuatorFilters, TheListOnShowFollowsTheFiltersOnShowInAnyOrder) {
    TForm5& f = *Form5;
    choose(f.ComboBox3, "24");
    EXPECT_EQ(shownList(), f.ListBox2);
    EXPECT_EQ(shown(), (Texts{"A", "C", "D", "E", "F"}));
    choose(f.ComboBox1, "P");
    EXPECT_EQ(shownList(), f.ListBox3);
    EXPECT_EQ(shown(), (Texts{"A", "D", "E"}));
    EXPECT_EQ(items(f.ComboBox2->Items()), (Texts{"", "F1", "F2", "F3"}));
    choose(f.ComboBox2, "F1");
    EXPECT_EQ(shownList(), f.ListBox4);
    EXPECT_EQ(shown(), (Texts{"A", "D"}));

    // The voltage taken away: the two other filters alone.
    choose(f.ComboBox3, "");
    EXPECT_EQ(shownList(), f.ListBox3);
    EXPECT_EQ(shown(), (Texts{"A", "B", "D"}));
    EXPECT_EQ(f.ComboBox1->Text(), "P");
    EXPECT_EQ(f.ComboBox2->Text(), "F1");
    EXPECT_EQ(f.ComboBox3->ItemIndex(), 0);
    EXPECT_EQ(items(f.ComboBox3->Items()), (Texts{"", "230", "24"}));
    EXPECT_EQ(items(f.ListBox2->Items()), (Texts{"A", "B", "D", "E"}));

    // The first filter taken away.
    choose(f.ComboBox1, "");
    EXPECT_EQ(shownList(), f.ListBox2);
    EXPECT_EQ(shown(), (Texts{"A", "B", "D", "F"}));
    choose(f.ComboBox2, "");
    EXPECT_EQ(shownList(), f.ListBox1);
    EXPECT_EQ(shown(), (Texts{"A", "B", "C", "D", "E", "F"}));
    EXPECT_TRUE(f.SpeedButton2->Enabled());
}

TEST_F(ActuatorFilters, AChangedFirstFilterNarrowsTheOfferAgain) {
    TForm5& f = *Form5;
    choose(f.ComboBox3, "24");
    choose(f.ComboBox1, "3P");
    ASSERT_EQ(shown(), (Texts{"A", "C", "F"}));

    choose(f.ComboBox3, "230");

    EXPECT_EQ(shownList(), f.ListBox3);
    EXPECT_EQ(shown(), Texts{"A"});
    EXPECT_EQ(items(f.ListBox2->Items()), (Texts{"A", "B", "E"}));
    EXPECT_EQ(items(f.ComboBox2->Items()), (Texts{"", "F1"}));
    EXPECT_EQ(f.ComboBox3->Text(), "230");
}

TEST_F(ActuatorFilters, TheResetOffersEveryValueAgainAndForgetsTheOrder) {
    TForm5& f = *Form5;
    choose(f.ComboBox3, "24");
    choose(f.ComboBox1, "P");
    ASSERT_TRUE(f.SpeedButton2->Enabled());

    f.SpeedButton2->clickByUser();

    EXPECT_EQ(shownList(), f.ListBox1);
    EXPECT_EQ(items(f.ComboBox1->Items()), (Texts{"", "3P", "M", "P"}));
    EXPECT_EQ(items(f.ComboBox2->Items()), (Texts{"", "F1", "F2", "F3"}));
    EXPECT_EQ(items(f.ComboBox3->Items()), (Texts{"", "230", "24"}));
    for (const TComboBox* c : {f.ComboBox1, f.ComboBox2, f.ComboBox3}) {
        EXPECT_EQ(c->ItemIndex(), 0) << c->Name();
    }
    EXPECT_FALSE(f.SpeedButton2->Enabled());
    EXPECT_TRUE(kolejnoscFiltrow.empty());

    choose(f.ComboBox2, "F2");
    EXPECT_EQ(shownList(), f.ListBox2);
    EXPECT_EQ(shown(), (Texts{"B", "C", "E"}));
}

TEST_F(ActuatorFilters, ARebuildAReloadAndClosingStartFromNoFilter) {
    TForm5& f = *Form5;
    struct Way {
        const char* name;
        void (*run)(TForm5&);
    };
    const Way ways[] = {
        {"the mode switched off and on",
         [](TForm5& w) {
             w.CheckBox1->toggle();
             w.CheckBox1->toggle();
         }},
        {"a reload", [](TForm5& w) { w.Button2->Click(); }},
        {"closing and opening",
         [](TForm5& w) {
             w.Close();
             w.Show();
             w.CheckBox1->toggle();
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        choose(f.ComboBox3, "24");
        choose(f.ComboBox2, "F2");
        ASSERT_EQ(shownList(), f.ListBox3);

        way.run(f);

        EXPECT_EQ(shownList(), f.ListBox1);
        for (const TListBox* l : {f.ListBox2, f.ListBox3, f.ListBox4}) {
            EXPECT_EQ(l->Items().Count(), 0) << l->Name();
        }
        EXPECT_EQ(items(f.ComboBox3->Items()), (Texts{"", "230", "24"}));
        EXPECT_EQ(f.ComboBox3->ItemIndex(), -1);
        choose(f.ComboBox1, "M");
        EXPECT_EQ(shownList(), f.ListBox2);
        EXPECT_EQ(shown(), (Texts{"D", "E"}));
        choose(f.ComboBox1, "");
    }
}

TEST_F(ActuatorFilters, NoFilterLeftRebuildsTheOfferWithNothingPickedOrChosen) {
    TForm5& f = *Form5;
    struct Case {
        const char* name;
        std::vector<std::pair<TComboBox*, const char*>> choices;
    };
    const Case cases[] = {
        {"\"\" chosen while no filter is set", {{f.ComboBox2, ""}}},
        {"the only filter taken away", {{f.ComboBox1, "P"}, {f.ComboBox1, ""}}},
        {"the last of two taken away",
         {{f.ComboBox3, "24"}, {f.ComboBox2, "F2"}, {f.ComboBox3, ""}, {f.ComboBox2, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose(f.ListBox1, "A");
        ASSERT_FALSE(f.ComboBox7->Items().Count() == 0);
        for (const auto& [filter, value] : c.choices) {
            choose(filter, value);
        }

        // The options of the actuator picked before are gone, and so is its pick.
        EXPECT_EQ(shownList(), f.ListBox1);
        EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
        EXPECT_EQ(f.ComboBox7->Items().Count(), 0);
        for (const TComboBox* filter : {f.ComboBox1, f.ComboBox2, f.ComboBox3}) {
            EXPECT_EQ(filter->ItemIndex(), -1) << filter->Name();
        }
        EXPECT_EQ(items(f.ComboBox1->Items()), (Texts{"", "3P", "M", "P"}));
        EXPECT_TRUE(kolejnoscFiltrow.empty());
    }
}

TEST_F(ActuatorFilters, APickedValveOffersOnlyItsActuators) {
    TForm5& f = *Form5;
    actuators(test::smallActuators());
    f.Button2->Click();
    f.CheckBox2->toggle();
    choose(f.ListBox5, "RZP-1");
    ASSERT_EQ(items(f.ListBox1->Items()), (Texts{"SEL-10", "SEL-6"}));

    choose(f.ComboBox3, "230 V AC");

    EXPECT_EQ(shown(), Texts{"SEL-6"});
    EXPECT_EQ(items(f.ComboBox1->Items()), (Texts{"", "Analogowe 0-10 V", "Trójpunktowe"}));
    EXPECT_EQ(items(f.ComboBox3->Items()), (Texts{"", "230 V AC", "24 V AC"}));
}

class PickedActuator : public test::ProposalWindow {
protected:
    void SetUp() override {
        ProposalWindow::SetUp();
        std::vector<test::Actuator> a = test::smallActuators();
        // A voltage listed twice, and a second record of one actuator.
        a[0].napiecie = {"230 V AC", "24 V AC", "230 V AC"};
        a.push_back(
            {"SEL-6", {"Trójpunktowe", "Modbus"}, {"Brak"}, {"400 V AC"}, {"Pokrętło", "Obudowa IP67"}});
        actuators(a);
        valves(test::smallValves());
        open();
        Form5->CheckBox1->toggle();
    }
};

TEST_F(PickedActuator, EveryListOffersTheActuatorsOptionsOnceAndEnablesThem) {
    TForm5& f = *Form5;
    const Texts control{"Analogowe 0-10 V", "Trójpunktowe", "Modbus"};
    const Texts feedback{"0-10 V", "Brak"};
    const Texts voltage{"230 V AC", "24 V AC", "400 V AC"};
    const Texts extras{"Obudowa IP67", "Pokrętło", "Pokrętło"};

    choose(f.ListBox1, "SEL-6");
    EXPECT_EQ(aktywnaLista, 1);
    EXPECT_EQ(items(f.ComboBox7->Items()), control);
    EXPECT_EQ(items(f.ComboBox8->Items()), feedback);
    EXPECT_EQ(items(f.ComboBox9->Items()), voltage);
    EXPECT_EQ(items(f.CheckListBox1->Items()), extras);
    EXPECT_EQ(f.ComboBox9->ItemIndex(), 0);
    EXPECT_EQ(f.CheckListBox1->ItemIndex(), -1);

    // The same from the lists the filters leave, however many filters are set.
    struct Step {
        TComboBox* filter;
        const char* value;
        TListBox* list;
        int number;
    };
    const Step steps[] = {{f.ComboBox3, "230 V AC", f.ListBox2, 2},
                          {f.ComboBox1, "Trójpunktowe", f.ListBox3, 3},
                          {f.ComboBox2, "Brak", f.ListBox4, 4}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.number);
        choose(s.filter, s.value);
        EXPECT_EQ(f.ComboBox7->Items().Count(), 0);
        EXPECT_EQ(f.CheckListBox1->Items().Count(), 0);
        for (TControl* c : std::initializer_list<TControl*>{f.ComboBox7, f.ComboBox8, f.ComboBox9, f.Label21,
                                                            f.Label22, f.Label23, f.Label17}) {
            c->SetEnabled(false);
        }
        choose(s.list, "SEL-6");
        EXPECT_EQ(aktywnaLista, s.number);
        EXPECT_EQ(items(f.ComboBox7->Items()), control);
        EXPECT_EQ(items(f.ComboBox8->Items()), feedback);
        EXPECT_EQ(items(f.ComboBox9->Items()), voltage);
        EXPECT_EQ(items(f.CheckListBox1->Items()), extras);
        EXPECT_EQ(f.ComboBox7->Text(), "Analogowe 0-10 V");
        for (const TControl* c : std::initializer_list<const TControl*>{
                 f.ComboBox7, f.ComboBox8, f.ComboBox9, f.Label21, f.Label22, f.Label23, f.Label17}) {
            EXPECT_TRUE(c->Enabled()) << c->Name();
        }
    }
}

TEST_F(PickedActuator, AListHiddenOrRebuiltKeepsNoPickButTheLastListPickedStaysNamed) {
    TForm5& f = *Form5;
    choose(f.ListBox1, "SEL-25");
    choose(f.ComboBox3, "230 V AC");
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    choose(f.ListBox2, "SEL-25");
    ASSERT_EQ(aktywnaLista, 2);

    choose(f.ComboBox1, "Trójpunktowe");

    EXPECT_EQ(f.ListBox2->ItemIndex(), -1);
    EXPECT_FALSE(f.ListBox2->Visible());
    EXPECT_EQ(aktywnaLista, 2);
    EXPECT_EQ(f.ComboBox9->Items().Count(), 0);
}

TEST_F(PickedActuator, ThePickInTheFirstListReadsTheCatalogueAgainTheOthersDoNot) {
    TForm5& f = *Form5;
    choose(f.ComboBox1, "Pneumatyczne");
    std::vector<test::Actuator> changed = test::smallActuators();
    changed[3].napiecie = {"12 V DC"};
    actuators(changed);

    choose(f.ListBox2, "SPN-12");
    EXPECT_EQ(items(f.ComboBox9->Items()), Texts{"24 V DC"});

    choose(f.ComboBox1, "");
    choose(f.ListBox1, "SPN-12");
    EXPECT_EQ(items(f.ComboBox9->Items()), Texts{"12 V DC"});
}

}  // namespace
}  // namespace duvo
