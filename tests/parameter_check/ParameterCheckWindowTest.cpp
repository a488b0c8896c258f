// The parameter check as the engineer uses it: "Kontrola parametrów" hands the
// nominal state over, the window computes the pressure drop, the outlet
// pressure and the authority of the chosen valve.
#include <gtest/gtest.h>

#include "sizing_form/CheckedSizing.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;

class ParameterCheckWindow : public test::CheckedSizing {
protected:
    TForm39& k() { return *Form39; }

    // kPa, rho 1000, Q 10 m3/h, Kvs 10: Δp_V 100 kPa; Δp 500 - 300 = 200.
    void standardCase(Tab t = Tab::Water) { nominal(t, "500", "300", "10", "1000", "10", "8"); }

    void typeAuthority(const std::string& text) { retype(k().Edit9, text); }
};

TEST_F(ParameterCheckWindow, TheHandOffCopiesTheNominalStateAsTypedWithItsUnits) {
    struct Case {
        Tab tab;
        int pressureUnit;
        int flowUnit;
        int temperatureUnit;
        const char* pressure;
        const char* temperature;
        const char* flow;
        bool raisedThree;
    };
    const Case cases[] = {
        {Tab::Water, 0, 0, 1, "kPa", "*C", "m /h", true},
        {Tab::Water, 1, 1, 0, "bar", "K", "l/min", false},
        {Tab::OtherLiquids, 1, 1, 0, "bar", "*C", "l/min", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressure);
        TabControls t = tab(c.tab);
        t.p1Unit->SetItemIndex(c.pressureUnit);
        t.p2Unit->SetItemIndex(c.pressureUnit);
        t.flowUnit->SetItemIndex(c.flowUnit);
        t.temperatureUnit->SetItemIndex(c.temperatureUnit);
        nominal(c.tab, "5,5", "2,5", "12", "998", "16", "9,1");
        state(c.tab, State::Nominal).T->SetText("30");
        check(c.tab);

        ASSERT_TRUE(k().Visible());
        EXPECT_EQ(k().Caption(), "DUVO 2010-Kontrola parametrów");
        EXPECT_EQ((Texts{k().Edit1->Text(), k().Edit2->Text(), k().Edit3->Text(), k().Edit6->Text()}),
                  (Texts{"5,5", "2,5", "12", "30"}));
        for (TLabel* l : {k().Label13, k().Label8, k().Label15, k().Label5, k().Label16}) {
            EXPECT_EQ(l->Caption(), c.pressure) << l->Name();
        }
        EXPECT_EQ(k().Label7->Caption(), c.temperature);
        EXPECT_EQ(k().Label218->Caption(), c.flow);
        EXPECT_EQ(k().Label19->Visible(), c.raisedThree);
        EXPECT_EQ(k().KVSk->Text(), "16");
        // The design pressure drop of 5,5 and 2,5 is 3.
        EXPECT_EQ(k().Edit7->Text(), "3");
        EXPECT_EQ(k().E13->Text(), "Spełniony jest warunek regulacji charakterystyki zaworu");
        EXPECT_FALSE(k().Label15->Visible());
        EXPECT_FALSE(k().Label16->Visible());
        k().LMDButton1->clickByUser();
    }
    EXPECT_TRUE(platform.errors().empty());
}

TEST_F(ParameterCheckWindow, TheDesignPressureDropIsTheDifferenceAsARealNumber) {
    nominal(Tab::Water, "5,9", "2,1", "10", "1000", "10", "8");
    check(Tab::Water);
    EXPECT_EQ(k().Edit7->Text(), "3,8");
}

TEST_F(ParameterCheckWindow, EachTickedStateGetsItsRegulationCondition) {
    const std::string met = "Spełniony jest warunek regulacji charakterystyki zaworu";
    const std::string notMet = "Warunek regulacji charakterystyki zaworu nie jest spełniony";
    nominal(Tab::Water, "500", "300", "10", "1000", "10", "8");
    enter(Tab::Water, State::Maximal, "500", "300", "10");
    offer(Tab::Water, State::Maximal, "7", "10");
    k().E14->SetText("z poprzedniej kontroli");
    check(Tab::Water);
    EXPECT_EQ(k().E13->Text(), met);
    EXPECT_EQ(k().E14->Text(), "z poprzedniej kontroli");
    EXPECT_EQ(k().E15->Text(), notMet);

    // r = 1 is not above the nominal bound; the minimal state has no lower one;
    // 8/10 as a float lies above the maximal bound 0,8.
    offer(Tab::Water, State::Nominal, "10", "10");
    enter(Tab::Water, State::Minimal, "500", "300", "10");
    offer(Tab::Water, State::Minimal, "5", "10");
    offer(Tab::Water, State::Maximal, "8", "10");
    check(Tab::Water);
    EXPECT_EQ((Texts{k().E13->Text(), k().E14->Text(), k().E15->Text()}), (Texts{notMet, met, met}));
}

TEST_F(ParameterCheckWindow, AStateOfferedNoKvsGetsNoConditionAndTheWindowStillOpens) {
    standardCase();
    enter(Tab::Water, State::Minimal, "500", "450", "10");
    offer(Tab::Water, State::Minimal, "", "");
    k().E14->SetText("Spełniony jest warunek regulacji charakterystyki zaworu");
    check(Tab::Water);
    EXPECT_TRUE(k().Visible());
    EXPECT_EQ(k().E14->Text(), "");
    EXPECT_EQ(k().E13->Text(), "Spełniony jest warunek regulacji charakterystyki zaworu");
    EXPECT_TRUE(platform.errors().empty());
}

TEST_F(ParameterCheckWindow, ThePressureDropAcrossTheChosenValveAndTheOutletPressure) {
    struct Case {
        int pressureUnit;
        int flowUnit;
        const char* rho;
        const char* p1;
        const char* p2;
        const char* dpV;
        const char* outlet;
    };
    const Case cases[] = {
        {0, 0, "1000", "500", "300", "100", "400"},
        {1, 0, "1000", "5", "3", "1", "4"},
        {0, 1, "1000", "500", "300", "0,36", "499,64"},
        {0, 0, "1234,5", "500", "300", "123,45", "376,55"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpV);
        TabControls t = tab(Tab::Water);
        t.p1Unit->SetItemIndex(c.pressureUnit);
        t.p2Unit->SetItemIndex(c.pressureUnit);
        t.flowUnit->SetItemIndex(c.flowUnit);
        nominal(Tab::Water, c.p1, c.p2, "10", c.rho, "10", "8");
        check(Tab::Water);
        k().LMDButton3->clickByUser();
        EXPECT_EQ(k().Edit4->Text(), c.dpV);
        EXPECT_EQ(k().Edit5->Text(), c.outlet);
        EXPECT_TRUE(k().Label15->Visible());
        EXPECT_TRUE(k().Label16->Visible());
        k().LMDButton1->clickByUser();
    }
}

TEST_F(ParameterCheckWindow, TheAuthorityFormulaFollowsTheKindsPosition) {
    struct Case {
        int kind;
        const char* authority;
        const char* verdict;
    };
    const Case cases[] = {
        {1, "0,25", "Autorytet zaworu nie miesci sie w granicach 0,25-0,7"},
        {2, "0,33", "Autorytet zaworu miesci sie w granicach 0,25-0,7"},
        {3, "", ""},
    };
    standardCase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        chooseKind(Tab::Water, c.kind);
        check(Tab::Water);
        typeAuthority("0,5");
        k().LMDButton3->clickByUser();
        // An authority of an earlier kind stands until this one is computed.
        k().Edit8->SetText("0,99");
        k().E16->SetText("Autorytet zaworu nie miesci sie w granicach 0,25-0,7");
        k().LMDButton2->clickByUser();
        EXPECT_EQ(k().Edit8->Text(), c.authority);
        EXPECT_EQ(k().E16->Text(), c.verdict);
    }
    EXPECT_TRUE(platform.errors().empty());
}

TEST_F(ParameterCheckWindow, TheCheckKeepsToTheTabThatHandedItOver) {
    // Other liquids: rho 1000, Q 10 m3/h, the second kind.
    standardCase(Tab::OtherLiquids);
    chooseKind(Tab::OtherLiquids, 2);
    check(Tab::OtherLiquids);
    // The water tab, active again, holds other data and the first kind in l/min.
    Form4->PageControl1->pickTab(0);
    nominal(Tab::Water, "500", "300", "20", "500", "10", "8");
    tab(Tab::Water).flowUnit->SetItemIndex(1);
    chooseKind(Tab::Water, 1);

    typeAuthority("0,5");
    k().LMDButton3->clickByUser();
    EXPECT_EQ(k().Edit4->Text(), "100");
    k().LMDButton2->clickByUser();
    EXPECT_EQ(k().Edit8->Text(), "0,33");
}

TEST_F(ParameterCheckWindow, TheDesignAuthorityTakesDigitsAndACommaAndOpensTheAuthority) {
    standardCase();
    check(Tab::Water);
    k().Edit9->typeText("0,5a.-7x");
    EXPECT_EQ(k().Edit9->Text(), "0,57");
    EXPECT_FALSE(k().LMDButton2->Enabled());

    retype(k().Edit9, "");
    k().LMDButton3->clickByUser();
    EXPECT_FALSE(k().LMDButton2->Enabled());
    typeAuthority("0,5");
    EXPECT_TRUE(k().LMDButton2->Enabled());
    retype(k().Edit9, "");
    EXPECT_FALSE(k().LMDButton2->Enabled());
    typeAuthority("0,123456");
    EXPECT_EQ(k().Edit9->Text(), "0,123");
    EXPECT_TRUE(k().LMDButton2->Enabled());
}

TEST_F(ParameterCheckWindow, AnotherKvsClearsTheResultsOfTheLastOne) {
    valve(Tab::Water, "0,9");
    enter(Tab::Water, State::Nominal, "500", "300", "10");
    calculate(Tab::Water);
    chooseKind(Tab::Water, 1);
    check(Tab::Water);
    // The run offers the nominal water Kvs list here too.
    EXPECT_EQ(k().KVSk->Items().toVector(), Form4->KVS->Items().toVector());
    ASSERT_EQ(k().KVSk->Text(), "10");
    typeAuthority("0,5");
    k().LMDButton3->clickByUser();
    k().LMDButton2->clickByUser();
    ASSERT_FALSE(k().Edit8->Text().empty());

    k().KVSk->pick(k().KVSk->Items().IndexOf("100"));
    EXPECT_EQ((Texts{k().Edit4->Text(), k().Edit5->Text(), k().Edit8->Text(), k().E16->Text()}),
              (Texts{"", "", "", ""}));
    EXPECT_FALSE(k().LMDButton2->Enabled());
    EXPECT_EQ(k().Edit7->Text(), "200");
}

TEST_F(ParameterCheckWindow, ClosingEmptiesTheResultsAndANewHandOffFillsThemAgain) {
    standardCase();
    check(Tab::Water);
    typeAuthority("0,5");
    k().LMDButton3->clickByUser();
    k().LMDButton2->clickByUser();
    k().LMDButton1->clickByUser();

    EXPECT_FALSE(k().Visible());
    EXPECT_EQ((Texts{k().Edit4->Text(), k().Edit5->Text(), k().Edit7->Text(), k().Edit8->Text(),
                     k().E13->Text(), k().E16->Text()}),
              (Texts{"", "", "", "", "", ""}));
    EXPECT_FALSE(k().Label15->Visible());
    EXPECT_FALSE(k().LMDButton2->Enabled());
    EXPECT_EQ(k().Edit9->Text(), "0,5");
    EXPECT_EQ(k().Edit1->Text(), "500");
    EXPECT_EQ(k().KVSk->Text(), "10");

    check(Tab::Water);
    EXPECT_EQ(k().Edit7->Text(), "200");
    EXPECT_FALSE(k().E13->Text().empty());
    k().closeByUser();
    EXPECT_FALSE(k().Visible());
    EXPECT_EQ(k().Edit7->Text(), "");
}

TEST_F(ParameterCheckWindow, ATextThatIsNotANumberEndsTheHandlerWithTheErrorBox) {
    nominal(Tab::Water, "1,,2", "2", "10", "1000", "10", "8");
    platform.clearMessages();
    check(Tab::Water);
    EXPECT_EQ(platform.errorTexts(), Texts{"'1,,2' is not a valid floating point value."});
    EXPECT_FALSE(k().Visible());

    standardCase();
    check(Tab::Water);
    k().KVSk->SetText("");
    k().LMDButton3->clickByUser();
    EXPECT_EQ(platform.errorTexts().back(), "'' is not a valid floating point value.");
    EXPECT_EQ(k().Edit4->Text(), "");
}

}  // namespace
}  // namespace duvo
