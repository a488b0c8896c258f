// What the parameter check writes into the order sheet: the design authority
// of the ticked states, the pressure drop and the authority of the chosen
// valve at the nominal state, and "--" in every other cell of those rows.
#include <gtest/gtest.h>

#include "order/SheetCells.h"
#include "sizing_form/CheckedSizing.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;

class CheckIntoOrderSheet : public test::CheckedSizing {
protected:
    // A row's cells minimal, nominal, maximal; both forms must show the same.
    static Texts row(SheetRow r) {
        Texts out;
        for (State s : {State::Minimal, State::Nominal, State::Maximal}) {
            TLabel* shown = cellLabel(SheetForm::orderForm, r, stateColumn(s));
            TLabel* printed = cellLabel(SheetForm::printTemplate, r, stateColumn(s));
            EXPECT_EQ(shown->Caption(), printed->Caption()) << rowKey(r);
            out.push_back(shown->Caption());
        }
        return out;
    }
    // An earlier check that reached every state.
    static void earlierCheck() {
        for (SheetRow r : {SheetRow::ap, SheetRow::valveDp, SheetRow::authority}) {
            for (State s : kStates) {
                writeCell(r, stateColumn(s), "9,99");
            }
        }
    }
    void computeAll(const std::string& designAuthority) {
        retype(Form39->Edit9, designAuthority);
        Form39->LMDButton3->clickByUser();
        Form39->LMDButton2->clickByUser();
    }
};

TEST_F(CheckIntoOrderSheet, TheNominalValuesAndTheTickedStatesDesignAuthorityOnly) {
    // kPa, rho 1000, Q 10, Kvs 10: Δp_V 100; Δp 200; the second kind: a = 0,33.
    nominal(Tab::Water, "500", "300", "10", "1000", "10", "8");
    enter(Tab::Water, State::Maximal, "500", "300", "10");
    offer(Tab::Water, State::Maximal, "10", "8");
    earlierCheck();
    chooseKind(Tab::Water, 2);
    check(Tab::Water);

    retype(Form39->Edit9, "0,5");
    Form39->LMDButton3->clickByUser();
    EXPECT_EQ(row(SheetRow::ap), (Texts{"--", "0,5", "0,5"}));
    EXPECT_EQ(row(SheetRow::valveDp), (Texts{"--", "100", "--"}));
    // The authority of this check is not known yet.
    EXPECT_EQ(row(SheetRow::authority), (Texts{"--", "--", "--"}));

    Form39->LMDButton2->clickByUser();
    EXPECT_EQ(row(SheetRow::ap), (Texts{"--", "0,5", "0,5"}));
    EXPECT_EQ(row(SheetRow::valveDp), (Texts{"--", "100", "--"}));
    EXPECT_EQ(row(SheetRow::authority), (Texts{"--", "0,33", "--"}));
}

TEST_F(CheckIntoOrderSheet, TheAuthorityGoesInWithTheDesignAuthorityItWasComputedFrom) {
    nominal(Tab::Water, "500", "300", "10", "1000", "10", "8");
    chooseKind(Tab::Water, 1);
    check(Tab::Water);
    retype(Form39->Edit9, "0,5");
    Form39->LMDButton3->clickByUser();
    // a_p changed after the pressure drop: a = 0,4 · 100 / 200.
    retype(Form39->Edit9, "0,4");
    Form39->LMDButton2->clickByUser();
    EXPECT_EQ(row(SheetRow::ap), (Texts{"--", "0,4", "--"}));
    EXPECT_EQ(row(SheetRow::authority), (Texts{"--", "0,2", "--"}));
}

TEST_F(CheckIntoOrderSheet, TheStatesTickedOnTheHandOffTabDecide) {
    // The water tab has its minimal state ticked; the other liquids only the nominal one.
    enter(Tab::Water, State::Minimal, "500", "300", "10");
    nominal(Tab::OtherLiquids, "500", "300", "10", "1000", "10", "8");
    chooseKind(Tab::OtherLiquids, 2);
    check(Tab::OtherLiquids);
    Form4->PageControl1->pickTab(0);
    computeAll("0,5");
    EXPECT_EQ(row(SheetRow::ap), (Texts{"--", "0,5", "--"}));
    EXPECT_EQ(row(SheetRow::authority), (Texts{"--", "0,33", "--"}));
}

TEST_F(CheckIntoOrderSheet, NothingIsWrittenWithoutADesignAuthorityOrWithoutAFormula) {
    nominal(Tab::Water, "500", "300", "10", "1000", "10", "8");
    earlierCheck();
    chooseKind(Tab::Water, 3);
    check(Tab::Water);
    Form39->LMDButton3->clickByUser();
    EXPECT_EQ(row(SheetRow::ap), (Texts{"9,99", "9,99", "9,99"}));
    EXPECT_EQ(row(SheetRow::valveDp), (Texts{"9,99", "9,99", "9,99"}));

    retype(Form39->Edit9, "0,5");
    Form39->LMDButton3->clickByUser();
    writeCell(SheetRow::authority, stateColumn(State::Nominal), "0,77");
    Form39->LMDButton2->clickByUser();
    EXPECT_EQ(row(SheetRow::authority), (Texts{"--", "0,77", "--"}));
    EXPECT_EQ(row(SheetRow::ap), (Texts{"--", "0,5", "--"}));
}

}  // namespace
}  // namespace duvo
