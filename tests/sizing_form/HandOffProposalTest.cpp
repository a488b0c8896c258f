// "Propozycja zaworu i siłownika" and the proposal window: valve selection
// with the sizing's kind, diameter and Kvs as locked filters, the valve filter
// run with them, a picked valve offering them to the order sheet, and the
// window shown modeless from the water tab and modally from the other-liquids
// tab.
#include <gtest/gtest.h>

#include "order/Formularz.h"
#include "order/Formularz1.h"
#include "sizing_form/HandOff.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;
using test::choose;

class HandOffProposal : public test::HandOff {
protected:
    static Texts valves() { return Form5->ListBox5->Items().toVector(); }

    static std::string caption(TForm* form, const char* label) {
        auto* l = dynamic_cast<TLabel*>(form->FindComponent(label));
        return l ? l->Caption() : "(no label)";
    }
};

TEST_F(HandOffProposal, TheSizingsKindDiameterAndKvsNarrowTheValvesAndAreLocked) {
    nominalResult(Tab::Water, "16", "32");
    chooseKind(Tab::Water, "Przelotowy");
    handOff(Tab::Water);

    TForm5& f = *Form5;
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(platform.modalShown().empty());
    EXPECT_TRUE(f.CheckBox2->Checked());
    EXPECT_EQ(f.KVS->Text(), "16");
    EXPECT_EQ(f.SRED->Text(), "32");
    EXPECT_EQ(f.ComboBox6->Text(), "Przelotowy");
    // The sample valves of that kind with both DN 32 and Kvs 16.
    EXPECT_EQ(valves(), (Texts{"RZP-1G", "RZP-1K", "RZP-3K", "RZP-4K"}));
    for (const TComboBox* locked : {f.ComboBox6, f.SRED, f.KVS}) {
        EXPECT_FALSE(locked->Enabled()) << locked->Name();
    }
    EXPECT_TRUE(f.Przylacze->Enabled());
    EXPECT_EQ(f.Przylacze->ItemIndex(), -1);
    EXPECT_TRUE(f.SpeedButton4->Enabled());
    EXPECT_FALSE(f.SpeedButton1->Enabled());
    EXPECT_TRUE(platform.errors().empty());

    // The engineer may still narrow by connection and pick a valve.
    f.Przylacze->pick(f.Przylacze->Items().IndexOf("Kołnierzowe PN16"));
    f.Button11->clickByUser();
    EXPECT_EQ(valves(), (Texts{"RZP-1K"}));
    f.ListBox5->pick(0);
    EXPECT_TRUE(f.SpeedButton1->Enabled());
}

TEST_F(HandOffProposal, ThePickedValveOffersTheSizedDiameterAndKvsThroughToTheOrderSheet) {
    nominalResult(Tab::Water, "6,3", "40");
    chooseKind(Tab::Water, "Przelotowy");
    handOff(Tab::Water);
    TForm5& f = *Form5;

    // The DN and Kvs cells as the order form and its template show them.
    Texts cells;
    platform.onModal(Form37, [&](TForm&) {
        cells = {caption(Form37, "Label20"), caption(Form36, "Label20"), caption(Form37, "Label11"),
                 caption(Form36, "Label11")};
        Form37->Zamknij1->clickByUser();
    });
    auto transfer = [&] {
        cells.clear();
        f.SpeedButton1->clickByUser();
        return cells;
    };
    const Texts sized{"40", "40", "6,3", "6,3"};

    // Its lists start at DN 15 and Kvs 0,4.
    choose(f.ListBox5, "RZP-1G");
    EXPECT_EQ(f.CBP5->Text(), "Przelotowy");
    EXPECT_EQ(f.CBP3->Text(), "Gwint wewnętrzny Rp");
    EXPECT_EQ(transfer(), sized);
    f.CheckBox1->toggle();
    EXPECT_EQ(transfer(), sized) << "actuator selection on";

    // The engineer's own choice outlasts actuator selection switched off and on.
    f.PG1->pickTab(0);
    choose(f.CBP1, "32");
    choose(f.CBP2, "10");
    f.CheckBox1->toggle();
    f.CheckBox1->toggle();
    EXPECT_EQ(transfer(), (Texts{"32", "32", "10", "10"}));

    // A connection chosen but not run that the next valve does not list: its first.
    choose(f.Przylacze, "Kołnierzowe PN16");
    choose(f.ListBox5, "RZP-4K");
    EXPECT_EQ(f.CBP3->Text(), "Do wspawania");
    EXPECT_EQ(transfer(), sized);
    EXPECT_TRUE(platform.errors().empty());
}

TEST_F(HandOffProposal, APreselectionNotOfferedOrEmptyChoosesNoFilter) {
    struct Case {
        const char* name;
        const char *kvs, *diameter, *kind;
        const char *shownKvs, *shownDiameter, *shownKind;
        Texts valves;
    };
    // One hand-off after the other, the connection filter left as the
    // engineer set it after the first.
    const Case cases[] = {
        {"all offered", "16", "32", "Przelotowy", "16", "32", "Przelotowy", {"RZP-1K"}},
        {"a Kvs the catalogue lacks and no diameter picked",
         "17",
         "",
         "Mieszający",
         "",
         "",
         "Mieszający",
         {"RZM-2K"}},
        {"a kind no longer offered",
         "63",
         "80",
         "Trójdrogowy",
         "63",
         "80",
         "",
         {"RZM-2K", "RZP-2K", "RZR-2K"}},
    };
    TForm5& f = *Form5;
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nominalResult(Tab::Water, c.kvs, c.diameter);
        // A kind the sizing window lists but the proposal window does not.
        if (Form4->ComboBox2->Items().IndexOf(c.kind) < 0) {
            Form4->ComboBox2->Items().Add(c.kind);
        }
        chooseKind(Tab::Water, c.kind);
        handOff(Tab::Water);
        if (first) {
            f.Przylacze->pick(f.Przylacze->Items().IndexOf("Kołnierzowe PN16"));
            f.Button11->clickByUser();
            first = false;
        }
        EXPECT_EQ(f.KVS->Text(), c.shownKvs);
        EXPECT_EQ(f.SRED->Text(), c.shownDiameter);
        EXPECT_EQ(f.ComboBox6->Text(), c.shownKind);
        for (const TComboBox* filter : {f.ComboBox6, f.SRED, f.KVS}) {
            EXPECT_GE(filter->ItemIndex(), 0) << filter->Name();
        }
        EXPECT_EQ(valves(), c.valves);
    }
}

TEST_F(HandOffProposal, TheOtherLiquidsHandOffReturnsWhenTheProposalWindowCloses) {
    nominalResult(Tab::OtherLiquids, "40", "50");
    chooseKind(Tab::OtherLiquids, "Rozdzielający");
    Texts seen;
    platform.onModal(Form5, [&](TForm& form) {
        seen = Form5->ListBox5->Items().toVector();
        EXPECT_FALSE(Form5->KVS->Enabled());
        form.Close();
    });
    handOff(Tab::OtherLiquids);
    EXPECT_EQ(platform.modalShown(), (Texts{"Form5"}));
    EXPECT_EQ(seen, (Texts{"RZR-1G", "RZR-2K"}));
    EXPECT_FALSE(Form5->Visible());
    EXPECT_TRUE(platform.errors().empty());
}

TEST_F(HandOffProposal, AHandOffFindsTheProposalWindowOnScreenAndTakesItOver) {
    nominalResult(Tab::Water, "16", "32");
    chooseKind(Tab::Water, "Przelotowy");
    handOff(Tab::Water);
    ASSERT_TRUE(Form5->Visible());

    // The other-liquids tab finds it open: no modal showing, no error.
    nominalResult(Tab::OtherLiquids, "40", "50");
    chooseKind(Tab::OtherLiquids, "Rozdzielający");
    handOff(Tab::OtherLiquids);
    EXPECT_TRUE(platform.modalShown().empty());
    EXPECT_TRUE(platform.errors().empty());
    EXPECT_TRUE(Form5->Visible());
    EXPECT_EQ(valves(), (Texts{"RZR-1G", "RZR-2K"}));

    // And the water tab again.
    handOff(Tab::Water);
    EXPECT_EQ(valves(), (Texts{"RZP-1G", "RZP-1K", "RZP-3K", "RZP-4K"}));
    EXPECT_EQ(Form5->ComboBox6->Text(), "Przelotowy");
}

}  // namespace
}  // namespace duvo
