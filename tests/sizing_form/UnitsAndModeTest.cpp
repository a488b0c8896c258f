// The unit combos, the pressure mode and the characteristic: the p1 and p2
// units of a tab stay paired, a change of what the typed numbers mean takes
// the results computed for the old meaning away, and one gauge flag shows on
// both tabs.
#include <gtest/gtest.h>

#include "sizing_form/OtherLiquidsTab.h"

namespace duvo {
namespace {

class UnitsAndMode : public test::OtherLiquidsTab {
protected:
    bool sized(Tab t) { return !state(t, State::Nominal).kv->Text().empty(); }
    void page(TTabSheet* sheet) { Form4->PageControl1->SetActivePage(sheet); }
};

// The partner takes the unit from code, which runs nothing of its own: the
// tab's input rules run once, and the typed numbers stay.
TEST_F(UnitsAndMode, PressureUnitsStayPairedWithoutAnEcho) {
    TForm4& f = *Form4;
    struct Pair {
        TTabSheet* sheet;
        TComboBox* picked;
        TComboBox* partner;
        TButton* rules;
        TEdit* p1;
    };
    const Pair pairs[] = {
        {f.TabSheet1, f.CB2, f.CB1, f.Button2, f.Edit1},
        {f.TabSheet1, f.CB1, f.CB2, f.Button2, f.Edit1},
        {f.TabSheet3, f.CB222, f.CB111, f.Button5, f.Edit90},
        {f.TabSheet3, f.CB111, f.CB222, f.Button5, f.Edit90},
    };
    f.Edit1->SetText("5");
    f.Edit90->SetText("5");
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.picked->Name());
        page(p.sheet);
        int runs = 0;
        TNotifyEvent rules = p.rules->OnClick;
        p.rules->OnClick = [&runs, rules](TObject* sender) {
            ++runs;
            rules(sender);
        };
        p.picked->pick(1);
        EXPECT_EQ(p.partner->Text(), "bar");
        p.picked->pick(0);
        EXPECT_EQ(p.partner->Text(), "kPa");
        EXPECT_EQ(runs, 2);
        EXPECT_EQ(p.p1->Text(), "5");
        p.rules->OnClick = rules;
    }
}

// A pressure unit read differently empties its tab's results, as the flow
// unit does; the same unit picked again keeps them.
TEST_F(UnitsAndMode, ANewPressureUnitTakesItsTabsResultsAway) {
    TForm4& f = *Form4;
    otherSized();
    waterSized();
    page(f.TabSheet1);
    f.CB1->pick(0);
    EXPECT_TRUE(sized(Tab::Water));
    f.CB2->pick(1);
    EXPECT_FALSE(sized(Tab::Water));
    EXPECT_EQ(f.Edit18->Text(), "");
    EXPECT_EQ(f.KVS->Items().Count(), 0);
    EXPECT_TRUE(sized(Tab::OtherLiquids));
    // The limit follows the nominal p1 read in bar: 500 bar is above the curve.
    EXPECT_EQ(f.Label156->Caption(), "200");

    page(f.TabSheet3);
    f.CB222->pick(0);
    EXPECT_TRUE(sized(Tab::OtherLiquids));
    f.CB111->pick(1);
    EXPECT_FALSE(sized(Tab::OtherLiquids));
    EXPECT_EQ(f.Edit8->Text(), "");
    EXPECT_EQ(f.E16->Text(), "");
    EXPECT_EQ(f.Edit90->Text(), "500");
    EXPECT_EQ(f.Label89->Caption(), "200");
    EXPECT_TRUE(calculationAvailable());
}

// A temperature unit reads the typed temperatures again: 20 in "K" is far
// below the water range.
TEST_F(UnitsAndMode, ATemperatureUnitChecksTheTemperaturesAgain) {
    TForm4& f = *Form4;
    waterSized();
    page(f.TabSheet1);
    ASSERT_TRUE(f.BitBtn1->Enabled());
    f.CB4->pick(0);
    EXPECT_FALSE(sized(Tab::Water));
    EXPECT_EQ(f.Label75->Caption(), "+278");
    EXPECT_EQ(f.Label156->Caption(), "424,8");
    EXPECT_EQ(f.Label156->Font().Color, clRed);
    EXPECT_FALSE(f.BitBtn1->Enabled() || f.Zapisz1->Enabled());
    f.CB4->pick(1);
    EXPECT_EQ(f.Label156->Caption(), "151,8");
    EXPECT_TRUE(f.BitBtn1->Enabled() && f.Zapisz1->Enabled());
}

// One flag for both tabs: any of the four panels sets it, and both tabs'
// pairs show it, the chosen panel lime with a border and its partner silver.
TEST_F(UnitsAndMode, BothTabsShowTheOneGaugeFlag) {
    TForm4& f = *Form4;
    struct Click {
        TTabSheet* sheet;
        TPanel* panel;
        int flag;
    };
    const Click clicks[] = {
        {f.TabSheet3, f.Panel3, 1}, {f.TabSheet1, f.Panel1, 0}, {f.TabSheet1, f.Panel2, 1},
        {f.TabSheet3, f.Panel4, 0}, {f.TabSheet3, f.Panel4, 0},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.panel->Name());
        page(c.sheet);
        c.panel->clickByUser();
        EXPECT_EQ(Nadcisnienie, c.flag);
        for (TPanel* p : {f.Panel1, f.Panel4, f.Panel2, f.Panel3}) {
            const bool chosen = (p == f.Panel2 || p == f.Panel3) == (c.flag == 1);
            EXPECT_EQ(p->Color(), chosen ? clLime : clSilver) << p->Name();
            EXPECT_EQ(p->BorderStyle(), chosen ? TBorderStyle::bsSingle : TBorderStyle::bsNone) << p->Name();
        }
    }
}

// Both calculations read the flag: a new mode empties both tabs' results;
// the mode on show clicked again keeps them.
TEST_F(UnitsAndMode, ANewPressureModeTakesBothTabsResultsAway) {
    TForm4& f = *Form4;
    otherSized();
    waterSized();
    f.Panel4->clickByUser();
    EXPECT_TRUE(sized(Tab::Water) && sized(Tab::OtherLiquids));
    f.Panel3->clickByUser();
    EXPECT_FALSE(sized(Tab::Water) || sized(Tab::OtherLiquids));
    EXPECT_EQ(f.Edit18->Text(), "");
    EXPECT_EQ(f.Edit8->Text(), "");
    EXPECT_EQ(f.Edit1->Text(), "500");
    EXPECT_EQ(f.Edit90->Text(), "500");

    f.BitBtn3->clickByUser();
    page(f.TabSheet1);
    f.BitBtn1->clickByUser();
    f.Panel2->clickByUser();
    EXPECT_TRUE(sized(Tab::Water) && sized(Tab::OtherLiquids));
}

TEST_F(UnitsAndMode, TheCharacteristicStaysEqualPercentage) {
    TForm4& f = *Form4;
    for (TEdit* e : {f.Edit43, f.Edit44}) {
        EXPECT_EQ(e->Text(), "Stałoprocentowa");
        EXPECT_FALSE(e->Enabled());
    }
    otherSized();
    f.Button7->clickByUser();
    waterSized();
    page(f.TabSheet1);
    f.Button6->clickByUser();
    EXPECT_FALSE(f.Button6->Enabled() || f.Button7->Enabled());
    EXPECT_FALSE(f.Panel5->Visible() || f.Panel8->Visible());
    EXPECT_EQ(f.Edit43->Text(), "Stałoprocentowa");
}

}  // namespace
}  // namespace duvo
