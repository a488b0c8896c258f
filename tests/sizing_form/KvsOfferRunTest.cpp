// The catalogue offer of every computed state: the Kvs list read from the
// valve catalogue file, the preselected Kvs, its diameters and the message
// when no valve fits.
#include <gtest/gtest.h>

#include "catalogue/CatalogueRecords.h"
#include "parameter_check/Kontrola.h"
#include "support/CatalogueFixtures.h"
#include "support/SizingWindow.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;

class KvsOfferRun : public test::SizingWindow {
protected:
    // A state whose Kv is ten times the flow on the water tab (1 kPa across
    // water at 4 °C) and the flow itself on the other-liquids tab (100 kPa
    // across a liquid of 1000 kg/m3).
    void stateWithFlow(Tab t, State s, const std::string& q) {
        valve(t, "0,9");
        if (t == Tab::Water) {
            enter(t, s, "100", "99", q, "4");
        } else {
            enter(t, s, "200", "100", q);
            liquid(s, "0", "1000", "1", "3000");
        }
    }

    static Texts items(const TComboBox* c) { return c->Items().toVector(); }
};

const std::vector<ZaworEntry> kTwoValves = {
    {"V1", "Przelotowy", {"15", "100", "20"}, {"0,4", "1", "2,5"}, {}, {}},
    {"V2", "Przelotowy", {"25", "32"}, {"1,6", "4"}, {}, {}},
};

TEST_F(KvsOfferRun, PreselectsTheFirstKvsAboveKvOnBothTabs) {
    catalogue(kTwoValves);
    struct Tabbed {
        Tab tab;
        // Kv 2,3, 2,5 and 4 in the nominal, minimal and maximal state.
        const char* flows[3];
        int noneSelected;
        Texts scratch;
    };
    const Tabbed tabs[] = {
        {Tab::Water, {"0,23", "0,25", "0,4"}, 0, {"0,4", "1", "2,5", "1,6", "4", ""}},
        {Tab::OtherLiquids, {"2,3", "2,5", "4"}, -1, {"", "0,4", "1", "1,6", "2,5", "4"}},
    };
    for (const Tabbed& t : tabs) {
        SCOPED_TRACE(t.tab == Tab::Water ? "water" : "other liquids");
        platform.clearMessages();
        stateWithFlow(t.tab, State::Nominal, t.flows[0]);
        stateWithFlow(t.tab, State::Minimal, t.flows[1]);
        stateWithFlow(t.tab, State::Maximal, t.flows[2]);
        calculate(t.tab);
        StateControls nominal = state(t.tab, State::Nominal);
        StateControls minimal = state(t.tab, State::Minimal);
        StateControls maximal = state(t.tab, State::Maximal);
        EXPECT_EQ(items(nominal.kvs), (Texts{"", "0,4", "1", "1,6", "2,5", "4"}));
        EXPECT_EQ(items(nominal.catalogueKvs), t.scratch);
        EXPECT_EQ(nominal.kvs->Text(), "2,5");
        EXPECT_EQ(items(nominal.diameters), (Texts{"100", "15", "20"}));
        EXPECT_EQ(nominal.diameters->Text(), "100");
        EXPECT_EQ(minimal.kvs->Text(), "4");
        EXPECT_EQ(items(minimal.diameters), (Texts{"25", "32"}));
        // Nothing lies above 4.
        EXPECT_EQ(maximal.kvs->ItemIndex(), t.noneSelected);
        EXPECT_EQ(items(maximal.diameters), Texts{});
        EXPECT_EQ(maximal.velocity->Text(), "");
        EXPECT_EQ(maximal.travel->Text(), "");
        for (const StateControls& c : {nominal, minimal, maximal}) {
            EXPECT_TRUE(c.kvs->Enabled());
            EXPECT_FALSE(c.kvsCover->Visible());
        }
        EXPECT_EQ(platform.messageTexts(), Texts{"Brak zaworu odpowiadającego wartości Kv"});
    }
}

TEST_F(KvsOfferRun, TheParameterCheckOffersTheNominalWaterKvsList) {
    app.CreateForm(Form39);
    catalogue(kTwoValves);
    stateWithFlow(Tab::Water, State::Nominal, "0,23");
    calculate(Tab::Water);
    EXPECT_EQ(items(Form39->KVSk), (Texts{"", "0,4", "1", "1,6", "2,5", "4"}));

    // Only the nominal water state writes it.
    catalogue({{"V", "Przelotowy", {"150"}, {"160", "250"}, {}, {}}});
    stateWithFlow(Tab::OtherLiquids, State::Nominal, "120");
    calculate(Tab::OtherLiquids);
    Form4->TCB1->SetChecked(false);
    stateWithFlow(Tab::Water, State::Minimal, "0,23");
    calculate(Tab::Water);
    EXPECT_EQ(items(Form39->KVSk), (Texts{"", "0,4", "1", "1,6", "2,5", "4"}));

    Form4->TCB1->SetChecked(true);
    calculate(Tab::Water);
    EXPECT_EQ(items(Form39->KVSk), (Texts{"", "160", "250"}));
}

TEST_F(KvsOfferRun, OffersOnlyKvsLessThan100AboveKv) {
    catalogue({{"V", "Przelotowy", {"150"}, {"160", "250"}, {}, {}}});
    stateWithFlow(Tab::OtherLiquids, State::Nominal, "120");
    stateWithFlow(Tab::OtherLiquids, State::Minimal, "50");
    calculate(Tab::OtherLiquids);
    EXPECT_EQ(Form4->KVS1->Text(), "160");
    EXPECT_EQ(Form4->KVSMIN1->ItemIndex(), -1);
    EXPECT_EQ(platform.messageTexts(), Texts{"Brak zaworu odpowiadającego wartości Kv"});

    // Only a computed state can miss its valve.
    platform.clearMessages();
    Form4->TCB111->SetChecked(false);
    Form4->Edit61->SetText("120");
    calculate(Tab::OtherLiquids);
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(KvsOfferRun, ACatalogueKvsCountsUnderTheTextItIsOfferedAs) {
    catalogue({
        {"A", "Przelotowy", {"15", "20"}, {"4,0"}, {}, {}},
        {"B", "Przelotowy", {"20", "25"}, {"4"}, {}, {}},
        {"C", "Przelotowy", {"40"}, {"6,30"}, {}, {}},
        {"D", "Przelotowy", {"50"}, {"2,5", "2,501", "0,125"}, {}, {}},
    });
    stateWithFlow(Tab::Water, State::Nominal, "0,31");
    stateWithFlow(Tab::Water, State::Minimal, "0,5");
    calculate(Tab::Water);
    EXPECT_EQ(items(Form4->KVS), (Texts{"", "0,13", "2,5", "4", "6,3"}));
    EXPECT_EQ(Form4->KVS->Text(), "4");
    EXPECT_EQ(items(Form4->SRED), (Texts{"15", "20", "25"}));
    EXPECT_EQ(Form4->KVSMIN->Text(), "6,3");
    EXPECT_EQ(items(Form4->SREDMIN), Texts{"40"});
}

TEST_F(KvsOfferRun, EveryComputedStateReadsTheWholeCatalogueAgain) {
    TForm4& f = *Form4;
    catalogue(kTwoValves);
    stateWithFlow(Tab::OtherLiquids, State::Nominal, "2,3");
    calculate(Tab::OtherLiquids);
    EXPECT_EQ(items(f.KVS1), (Texts{"", "0,4", "1", "1,6", "2,5", "4"}));

    // A file holding only its first valve: the second one of the last read
    // must not come back.
    std::string bytes = test::readFileBytes(zaworyPath(install.path()));
    test::writeFileBytes(zaworyPath(install.path()), bytes.substr(0, sizeof(ZaworRec)));
    calculate(Tab::OtherLiquids);
    EXPECT_EQ(items(f.KVS1), (Texts{"", "0,4", "1", "2,5"}));

    // Without a file the state uses the catalogue as last read.
    std::filesystem::remove(zaworyPath(install.path()));
    testing::internal::CaptureStderr();
    calculate(Tab::OtherLiquids);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot open output file.\n");
    EXPECT_EQ(items(f.KVS1), (Texts{"", "0,4", "1", "2,5"}));
    EXPECT_EQ(f.KVS1->Text(), "2,5");
}

TEST_F(KvsOfferRun, ACatalogueKvsThatIsNotANumberEndsTheRun) {
    catalogue({{"V", "Przelotowy", {"50"}, {"10", "1,2,5"}, {}, {}}});
    stateWithFlow(Tab::Water, State::Nominal, "0,5");
    stateWithFlow(Tab::Water, State::Minimal, "0,5");
    calculate(Tab::Water);
    EXPECT_EQ(platform.messageTexts(), Texts{"Niepoprawna wartość danych"});
    EXPECT_EQ(Form4->Edit12->Text(), "5");
    EXPECT_TRUE(Form4->ComboBox5->Visible());
    EXPECT_TRUE(Form4->ComboBox3->Visible());
}

}  // namespace
}  // namespace duvo
