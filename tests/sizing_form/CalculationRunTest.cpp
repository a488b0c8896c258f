// The frame of "OBLICZ" on both tabs: which states are cleared, rejected or
// computed, how the inputs are converted, the failure message and what the
// window is left with.
#include <gtest/gtest.h>

#include "support/SizingWindow.h"

namespace duvo {
namespace {

class CalculationRun : public test::SizingWindow {
protected:
    // A liquid that behaves like water at 20 °C, for the other-liquids tab.
    void waterLike(State s) { liquid(s, "2,33", "998,44", "1,0027", "22120"); }

    std::vector<std::string> boxes() const {
        std::vector<std::string> out;
        for (const auto& m : platform.messages()) {
            if (!m.errorBox) {
                out.push_back(m.text);
            }
        }
        return out;
    }
};

TEST_F(CalculationRun, WithNoStateTickedTheWaterTabEmptiesItsVerdicts) {
    TForm4& f = *Form4;
    for (TMemo* m : {f.E13, f.E14, f.E15, f.E16}) {
        m->SetText("earlier verdict");
    }
    calculate(Tab::Water);
    calculate(Tab::OtherLiquids);
    EXPECT_EQ(f.E13->Text(), "");
    EXPECT_EQ(f.E14->Text(), "");
    EXPECT_EQ(f.E15->Text(), "earlier verdict");
    EXPECT_EQ(f.E16->Text(), "earlier verdict");
    for (Tab t : {Tab::Water, Tab::OtherLiquids}) {
        for (State s : kStates) {
            StateControls c = state(t, s);
            EXPECT_EQ(c.kvs->Items().Count(), 0);
            EXPECT_EQ(c.diameters->Items().Count(), 0);
            EXPECT_TRUE(c.kvsCover->Visible());
            EXPECT_TRUE(c.diametersCover->Visible());
            EXPECT_EQ(c.velocityLabel->Color(), clActiveBorder);
        }
    }
    EXPECT_FALSE(f.ComboBox2->Enabled());
    // The other-liquids tab has no diameter error to stop the kind choice.
    EXPECT_TRUE(f.ComboBox1->Enabled());
    EXPECT_TRUE(platform.messages().empty());
    // Only the unticked maximal water state shows the other two velocity labels.
    EXPECT_TRUE(f.Label21->Visible());
    EXPECT_TRUE(f.Label80->Visible());
}

TEST_F(CalculationRun, AnUntickedStateLosesItsResults) {
    TForm4& f = *Form4;
    f.Edit51->SetText("998,2");
    f.Edit26->SetText("3,1");
    f.Edit82->SetText("3,1");
    f.Edit36->SetText("1,2");
    f.Edit70->SetText("870");
    calculate(Tab::Water);
    calculate(Tab::OtherLiquids);
    EXPECT_EQ(f.Edit51->Text(), "");
    EXPECT_EQ(f.Edit26->Text(), "");
    EXPECT_EQ(f.Edit82->Text(), "");
    EXPECT_EQ(f.Edit36->Text(), "");
    // The liquid's properties are inputs on the other-liquids tab.
    EXPECT_EQ(f.Edit70->Text(), "870");
    EXPECT_FALSE(f.KVSMIN1->Enabled());
    EXPECT_FALSE(f.SREDMIN1->Enabled());
}

TEST_F(CalculationRun, StatesWithoutAPressureDropAreRejectedWithOneMessage) {
    for (Tab t : {Tab::Water, Tab::OtherLiquids}) {
        SCOPED_TRACE(t == Tab::Water ? "water" : "other liquids");
        platform.clearMessages();
        valve(t, "0,9");
        enter(t, State::Nominal, "300", "500", "20");
        enter(t, State::Minimal, "300", "300", "20");
        enter(t, State::Maximal, "100", "500", "20");
        for (State s : kStates) {
            waterLike(s);
        }
        calculate(t);
        EXPECT_EQ(boxes(), std::vector<std::string>{
                               "Ciśnienie wejściowe powinno być większe niż ciśnienie wyjściowe."});
        for (State s : kStates) {
            StateControls c = state(t, s);
            EXPECT_EQ(c.p2->Font().Color, clRed);
            EXPECT_EQ(c.kv->Text(), "");
            EXPECT_EQ(c.kvs->Items().Count(), 0);
            EXPECT_FALSE(c.kvsCover->Visible());
            EXPECT_FALSE(c.diametersCover->Visible());
        }
        // The water tab offers a kind only with a nominal diameter list.
        EXPECT_EQ(tab(t).kind->Enabled(), t == Tab::OtherLiquids);

        // Once the pressures are right the red goes.
        state(t, State::Nominal).p2->SetText("200");
        calculate(t);
        EXPECT_EQ(state(t, State::Nominal).p2->Font().Color, clBlack);
        EXPECT_EQ(state(t, State::Minimal).p2->Font().Color, clRed);
    }
}

struct Conversion {
    const char* name;
    int pressureUnit, flowUnit, temperatureUnit, gauge;
    const char *p1, *p2, *q, *t;
    float P1, P2, Q, T;
};

const Conversion kConversions[] = {
    {"kPa, absolute, m3/h, *C", 0, 0, 1, 0, "500", "300", "20", "20", 500, 300, 20, 293},
    {"bar, gauge, l/min", 1, 1, 1, 1, "2", "1", "100", "20", 301.3f, 201.3f, 6, 293},
    {"kPa, gauge", 0, 0, 1, 1, "400", "200", "20", "20", 501.3f, 301.3f, 20, 293},
    {"bar, absolute, K", 1, 0, 0, 0, "4", "2", "20", "293", 400, 200, 20, 293},
};

TEST_F(CalculationRun, ConvertsUnitsAndGaugePressuresToAbsoluteKilopascals) {
    TForm4& f = *Form4;
    valve(Tab::Water, "0,9");
    enter(Tab::Water, State::Nominal, "", "", "");
    for (const Conversion& c : kConversions) {
        f.CB1->SetItemIndex(c.pressureUnit);
        f.CB2->SetItemIndex(c.pressureUnit);
        f.CB3->SetItemIndex(c.flowUnit);
        f.CB4->SetItemIndex(c.temperatureUnit);
        Nadcisnienie = c.gauge;
        f.Edit1->SetText(c.p1);
        f.Edit2->SetText(c.p2);
        f.Edit3->SetText(c.q);
        f.Edit6->SetText(c.t);
        calculate(Tab::Water);
        EXPECT_EQ(Zmienne.p1, c.P1) << c.name;
        EXPECT_EQ(Zmienne.p2, c.P2) << c.name;
        EXPECT_EQ(Zmienne.Q, c.Q) << c.name;
        EXPECT_EQ(Zmienne.T, c.T) << c.name;
    }
    EXPECT_TRUE(platform.messages().empty());

    // The other-liquids tab reads its own units, the same flag, and leaves T as typed.
    valve(Tab::OtherLiquids, "0,9");
    enter(Tab::OtherLiquids, State::Nominal, "2", "1", "100", "20");
    waterLike(State::Nominal);
    f.CB111->SetItemIndex(1);
    f.CB222->SetItemIndex(1);
    f.CB333->SetItemIndex(1);
    Nadcisnienie = 1;
    calculate(Tab::OtherLiquids);
    EXPECT_EQ(Zmienne.p1, 301.3f);
    EXPECT_EQ(Zmienne.p2, 201.3f);
    EXPECT_EQ(Zmienne.Q, 6.0f);
    EXPECT_EQ(Zmienne.T, 20.0f);
}

TEST_F(CalculationRun, AFailureKeepsWhatWasComputedAndShowsOneMessage) {
    TForm4& f = *Form4;
    valve(Tab::Water, "0,9");
    enter(Tab::Water, State::Nominal, "500", "300", "20");
    enter(Tab::Water, State::Minimal, "500", "3,0,0", "20");
    enter(Tab::Water, State::Maximal, "500", "300", "20");
    f.Edit55->SetText("earlier");
    calculate(Tab::Water);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Niepoprawna wartość danych"});
    EXPECT_EQ(f.Edit12->Text(), "14,131");
    EXPECT_EQ(f.Edit9->Text(), "998,44");
    EXPECT_FALSE(f.ComboBox5->Visible());
    for (TControl* cover :
         std::initializer_list<TControl*>{f.ComboBox3, f.ComboBox4, f.ComboBox7, f.ComboBox8}) {
        EXPECT_TRUE(cover->Visible()) << cover->Name();
    }
    // The maximal state never ran.
    EXPECT_EQ(f.Edit55->Text(), "earlier");
    EXPECT_EQ(f.ProgressBar1->Position(), 100);
    EXPECT_FALSE(f.Edit45->Visible());
    EXPECT_EQ(f.ComboBox2->ItemIndex(), -1);
    EXPECT_FALSE(f.ComboBox2->Enabled());
    EXPECT_FALSE(f.Button1->Enabled());

    // The other-liquids tab spells its message without Polish letters.
    valve(Tab::OtherLiquids, "0,9");
    enter(Tab::OtherLiquids, State::Nominal, "500", "300", "20");
    liquid(State::Nominal, "2,33", "", "1", "22120");
    platform.clearMessages();
    calculate(Tab::OtherLiquids);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Niepoprawna wartosc danych"});
    EXPECT_FALSE(f.ComboBox1->Enabled());
    EXPECT_FALSE(f.BitBtn4->Enabled());
}

TEST_F(CalculationRun, AfterAFailureNoPickCanOfferAKindForThePartialResult) {
    TForm4& f = *Form4;
    valve(Tab::Water, "0,9");
    enter(Tab::Water, State::Nominal, "500", "300", "20");
    calculate(Tab::Water);
    ASSERT_TRUE(f.KVS->Enabled());
    ASSERT_GT(f.KVS->Items().Count(), 2);

    enter(Tab::Water, State::Minimal, "500", "3,0,0", "20");
    calculate(Tab::Water);
    for (TComboBox* list : {f.KVS, f.SRED, f.KVSMIN, f.SREDMIN, f.KVSMAX, f.SREDMAX}) {
        EXPECT_FALSE(list->Enabled()) << list->Name();
    }
    f.KVS->pick(2);
    EXPECT_FALSE(f.ComboBox2->Enabled());

    calculate(Tab::Water);
    platform.clearMessages();
    enter(Tab::Water, State::Minimal, "500", "300", "20");
    calculate(Tab::Water);
    EXPECT_TRUE(f.KVS->Enabled());
}

TEST_F(CalculationRun, ShowsTheBusyPanelUntilTheTimerTicks) {
    TForm4& f = *Form4;
    platform.advance(1200);
    calculate(Tab::Water);
    EXPECT_TRUE(f.Panel11->Visible());
    EXPECT_EQ(f.ProgressBar1->Position(), 100);
    EXPECT_TRUE(f.Timer1->Enabled());
    platform.advance(1200);
    EXPECT_FALSE(f.Panel11->Visible());
    EXPECT_FALSE(f.Timer1->Enabled());
}

TEST_F(CalculationRun, WithoutFlowAStateGetsNoKvAndNoOffer) {
    TForm4& f = *Form4;
    valve(Tab::Water, "0,9");
    enter(Tab::Water, State::Nominal, "500", "300", "0");
    f.KVS->SetEnabled(true);
    f.Label80->SetColor(clRed);
    calculate(Tab::Water);
    EXPECT_EQ(f.Edit12->Text(), "");
    EXPECT_EQ(f.Label80->Color(), clActiveBorder);
    EXPECT_FALSE(f.KVS->Enabled());
    EXPECT_FALSE(f.SRED->Enabled());
    for (TEdit* e : {f.Edit12, f.ss, f.Edit34}) {
        EXPECT_TRUE(e->Enabled()) << e->Name();
    }
    EXPECT_FALSE(f.ComboBox5->Visible());
    EXPECT_TRUE(platform.messages().empty());
}

}  // namespace
}  // namespace duvo
