// "Anulowanie obliczeń" on each tab, the reset when the window closes, and
// the results resets of a change of flow or temperature unit: what each
// empties, what each keeps, and how the input rules decide afterwards.
#include <gtest/gtest.h>

#include "sizing_form/OtherLiquidsTab.h"
#include "sizing_form/TemperatureLimits.h"

namespace duvo {
namespace {

class Resets : public test::OtherLiquidsTab {
protected:
    // Every result text of the tab: verdicts, and per state Kv, velocity,
    // travel, noise and the Kvs and diameter lists' items.
    std::vector<std::string> results(Tab t) {
        TabControls c = tab(t);
        std::vector<std::string> texts = {c.regime->Text(), c.cavitation->Text()};
        for (State s : kStates) {
            StateControls sc = state(t, s);
            for (TEdit* e : {sc.kv, sc.velocity, sc.travel, sc.noise}) {
                texts.push_back(e->Text());
            }
            for (TComboBox* list : {sc.kvs, sc.diameters}) {
                texts.push_back(std::to_string(list->Items().Count()));
            }
        }
        return texts;
    }

    static std::vector<std::string> nothing() {
        std::vector<std::string> texts(2, "");
        for (int i = 0; i < 3; ++i) {
            texts.insert(texts.end(), {"", "", "", "", "0", "0"});
        }
        return texts;
    }

    static void expectEmpty(std::initializer_list<TEdit*> edits) {
        for (TEdit* e : edits) {
            EXPECT_EQ(e->Text(), "") << e->Name();
        }
    }
};

TEST_F(Resets, TheWaterResetEmptiesTheTabAndKeepsTheNominalTick) {
    TForm4& f = *Form4;
    nominalReady();
    waterSized();
    ASSERT_NE(f.Edit18->Text(), "");  // the noise of the nominal state
    f.PageControl1->SetActivePage(f.TabSheet1);
    f.LMDButton1->clickByUser();

    EXPECT_TRUE(f.TCB1->Checked());
    for (TCheckBox* off : {f.TCB2, f.TCB3, f.srednice, f.LMDCheckBox1}) {
        EXPECT_FALSE(off->Checked()) << off->Name();
    }
    EXPECT_FALSE(f.LMDCheckBox1->Enabled());
    expectEmpty({f.Edit1,  f.Edit2,  f.Edit3,  f.Edit6,  f.Edit14, f.Edit15, f.Edit16,
                 f.Edit19, f.Edit20, f.Edit21, f.Edit22, f.Edit25, f.Edit13, f.Edit4,
                 f.Edit5,  f.Edit41, f.Edit9,  f.Edit10, f.Edit11, f.Edit30, f.Edit51,
                 f.Edit52, f.Edit53, f.Edit57, f.Edit54, f.Edit55, f.Edit56, f.Edit58});
    EXPECT_EQ(results(Tab::Water), nothing());
    EXPECT_EQ(f.Medium->Text(), " Woda");
    for (TComboBox* cover : {f.ComboBox3, f.ComboBox4, f.ComboBox5, f.ComboBox6, f.ComboBox7, f.ComboBox8}) {
        EXPECT_TRUE(cover->Visible() && !cover->Enabled()) << cover->Name();
    }
    for (TControl* off : std::initializer_list<TControl*>{f.LMDButton3, f.Button1, f.BitBtn1}) {
        EXPECT_FALSE(off->Enabled()) << off->Name();
    }
    EXPECT_FALSE(f.Zapisz1->Enabled());
    for (TLabel* l : {f.Label80, f.Label21, f.Label22}) {
        EXPECT_EQ(l->Color(), clActiveBorder) << l->Name();
    }
    // The nominal column stays open and empty, the others closed.
    EXPECT_TRUE(f.Edit1->Enabled());
    EXPECT_EQ(f.Edit1->Color(), clWindow);
    EXPECT_FALSE(f.Edit14->Enabled() || f.Edit20->Enabled() || f.Edit13->Enabled());
    EXPECT_EQ(f.Edit20->Color(), cl3DLight);

    // The other tab is left as it was.
    EXPECT_EQ(f.Edit90->Text(), "500");
    EXPECT_EQ(f.Edit73->Text(), "998,2");
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(Resets, TheOtherLiquidsResetEmptiesTheTabAndKeepsItsOptions) {
    TForm4& f = *Form4;
    otherSized();
    waterSized();
    const std::string waterKv = f.Edit12->Text();
    ASSERT_NE(f.Edit8->Text(), "");
    f.LMDButton2->clickByUser();

    EXPECT_TRUE(f.TCB111->Checked());
    EXPECT_FALSE(f.TCB222->Checked() || f.TCB333->Checked());
    EXPECT_TRUE(f.srednice111->Checked() && f.LMDCheckBox2->Checked());
    EXPECT_EQ(f.Edit42->Text(), "4");
    expectEmpty({f.Edit90, f.Edit91, f.Edit92, f.Edit93, f.Edit59, f.Edit60, f.Edit61, f.Edit64, f.Edit94,
                 f.Edit95, f.Edit96, f.Edit97, f.Edit73, f.Edit74, f.Edit75, f.Edit80, f.Edit70, f.Edit71,
                 f.Edit72, f.Edit79, f.Edit76, f.Edit77, f.Edit78, f.Edit81, f.Edit65, f.Edit98, f.Edit99});
    EXPECT_EQ(results(Tab::OtherLiquids), nothing());
    for (TComboBox* cover :
         {f.ComboBox9, f.ComboBox10, f.ComboBox11, f.ComboBox12, f.ComboBox13, f.ComboBox14}) {
        EXPECT_TRUE(cover->Visible() && !cover->Enabled()) << cover->Name();
    }
    for (TLabel* l : {f.Label68, f.Label23, f.Label24}) {
        EXPECT_EQ(l->Color(), clActiveBorder) << l->Name();
    }
    EXPECT_FALSE(f.LMDButton4->Enabled() || f.BitBtn4->Enabled());
    // The diameters are still asked for, so nothing can be computed.
    EXPECT_TRUE(f.Edit65->Enabled());
    EXPECT_FALSE(calculationAvailable());
    // The liquid stays chosen under its cover, and a state ticked takes it again.
    EXPECT_TRUE(f.Edit62->Visible());
    EXPECT_EQ(f.DB111->Text(), "Woda");
    EXPECT_EQ(f.cieczWybrana(), 1);
    f.Edit90->typeText("500");
    f.TCB222->toggle();
    EXPECT_EQ(properties(State::Minimal),
              (std::vector<std::string>{"998,2", "20", "1,004", "2,34", "22120"}));
    EXPECT_EQ(properties(State::Nominal)[0], "998,2");

    EXPECT_EQ(f.Edit12->Text(), waterKv);
    EXPECT_EQ(f.Edit1->Text(), "500");
}

TEST_F(Resets, ClosingTheWindowResetsTheOtherLiquidsTabOnly) {
    TForm4& f = *Form4;
    otherSized();
    f.TCB333->toggle();
    waterSized();
    f.Zamknij2->clickByUser();
    EXPECT_FALSE(f.Visible());
    EXPECT_FALSE(f.TCB333->Checked());
    EXPECT_EQ(f.Edit90->Text(), "");
    EXPECT_EQ(results(Tab::OtherLiquids), nothing());
    EXPECT_NE(f.Edit12->Text(), "");
    EXPECT_EQ(f.Edit1->Text(), "500");
    EXPECT_TRUE(f.srednice->Checked());
    f.Show();
    EXPECT_EQ(f.Edit3->Text(), "20");
}

// A nominal p1 that is not a number stops the reset at its first state-box
// untick; the error shows and the window closes all the same, and the reset
// runs whole at the next close once p1 is a number again.
TEST_F(Resets, AResetStoppedByAnInputDoesNotKeepTheWindowOpen) {
    TForm4& f = *Form4;
    nominalReady();
    typeState(State::Minimal, "450", "250", "8");
    f.Edit90->SetText(",");
    platform.clearMessages();
    f.Zamknij2->clickByUser();
    EXPECT_FALSE(f.Visible());
    ASSERT_FALSE(platform.errorTexts().empty());
    EXPECT_EQ(platform.errorTexts().back(), "',' is not a valid floating point value.");

    f.Show();
    f.Edit90->SetText("500");
    f.Zamknij2->clickByUser();
    EXPECT_FALSE(f.Visible());
    EXPECT_FALSE(f.TCB222->Checked());
    EXPECT_EQ(f.Edit59->Text(), "");
}

// After a results reset hid them, the next water run shows the "<3m/s"
// label of every state again, the maximal state's among them.
TEST_F(Resets, TheNextRunBringsBackTheVelocityLabels) {
    TForm4& f = *Form4;
    waterSized();
    f.PageControl1->SetActivePage(f.TabSheet1);
    f.CB3->pick(1);
    for (TLabel* l : {f.Label80, f.Label21, f.Label22}) {
        ASSERT_FALSE(l->Visible()) << l->Name();
    }
    f.TCB3->toggle();
    f.Edit20->typeText("500");
    f.Edit21->typeText("300");
    f.Edit22->typeText("30");
    f.Edit25->typeText("20");
    f.BitBtn1->clickByUser();
    for (TLabel* l : {f.Label80, f.Label21, f.Label22}) {
        EXPECT_TRUE(l->Visible()) << l->Name();
    }
}

// The water results reset, after a change of the flow or temperature unit,
// writes the range labels in the unit now selected from the last limit the
// watcher computed, and leaves them shown or hidden.
TEST_F(Resets, TheWaterResultsResetWritesTheRangeInTheSelectedUnit) {
    struct Row {
        bool kelvin;
        bool shown;
        const char* lower;
        const char* unit;
        const char* upper;
    };
    const Row rows[] = {
        {false, false, "+5", "*C", "99,6"},
        {true, false, "+278", "K", "372,6"},
        {true, true, "+278", "K", "372,6"},
        {false, true, "+5", "*C", "99,6"},
    };
    TForm4& f = *Form4;
    f.PageControl1->SetActivePage(f.TabSheet1);
    TempMaxWody = 99.6f;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.unit) + (r.shown ? " shown" : " hidden"));
        f.CB4->SetItemIndex(r.kelvin ? 0 : 1);
        for (TLabel* l : {f.Label75, f.Label26, f.Label156}) {
            l->SetVisible(r.shown);
        }
        f.CB3->pick(1);
        EXPECT_EQ(f.Label75->Caption(), r.lower);
        EXPECT_EQ(f.Label26->Caption(), r.unit);
        EXPECT_EQ(f.Label156->Caption(), r.upper);
        for (TLabel* l : {f.Label75, f.Label26, f.Label156}) {
            EXPECT_EQ(l->Visible(), r.shown) << l->Name();
        }
    }
}

// A new flow unit takes every result away, the noise with them, and keeps
// the inputs; the input rules do not run.
TEST_F(Resets, AFlowUnitTakesTheResultsAway) {
    TForm4& f = *Form4;
    otherSized();
    waterSized();
    f.PageControl1->SetActivePage(f.TabSheet1);
    const std::vector<std::string> other = results(Tab::OtherLiquids);
    ASSERT_TRUE(f.BitBtn1->Enabled());
    f.ComboBox2->SetEnabled(true);
    f.Button1->SetEnabled(true);
    f.LMDButton3->SetEnabled(true);
    f.CB3->pick(1);
    EXPECT_EQ(results(Tab::Water), nothing());
    EXPECT_FALSE(f.ComboBox2->Enabled() || f.Button1->Enabled() || f.LMDButton3->Enabled());
    EXPECT_FALSE(f.Label80->Visible());
    EXPECT_EQ(f.Edit3->Text(), "20");
    EXPECT_EQ(f.Edit41->Text(), "4");
    EXPECT_TRUE(f.BitBtn1->Enabled());
    EXPECT_EQ(results(Tab::OtherLiquids), other);

    f.PageControl1->SetActivePage(f.TabSheet3);
    ASSERT_NE(f.Edit8->Text(), "");
    f.ComboBox1->SetEnabled(true);
    f.BitBtn4->SetEnabled(true);
    f.LMDButton4->SetEnabled(true);
    f.CB333->pick(1);
    EXPECT_EQ(results(Tab::OtherLiquids), nothing());
    EXPECT_FALSE(f.ComboBox1->Enabled() || f.BitBtn4->Enabled() || f.LMDButton4->Enabled());
    EXPECT_FALSE(f.Label68->Visible() || f.Label23->Visible() || f.Label24->Visible());
    EXPECT_EQ(properties(State::Nominal),
              (std::vector<std::string>{"998,2", "20", "1,004", "2,34", "22120"}));
    EXPECT_TRUE(calculationAvailable());
}

}  // namespace
}  // namespace duvo
