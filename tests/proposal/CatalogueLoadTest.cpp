// The proposal window's catalogue load: at creation, and again whenever a
// catalogue window closes.
#include <gtest/gtest.h>

#include "catalogue/SampleCatalogues.h"
#include "proposal/ProposalWindow.h"
#include "proposal/SmallCatalogue.h"
#include "support/CatalogueFixtures.h"

namespace duvo {
namespace {

using Texts = std::vector<std::string>;

class CatalogueLoad : public test::ProposalWindow {};

TEST_F(CatalogueLoad, FillsEveryListAndBothKindListsOfTheSizingWindow) {
    valves(test::smallValves());
    actuators(test::smallActuators());
    create();
    TForm5& f = *Form5;

    EXPECT_EQ(items(f.ListBox5->Items()), (Texts{"RZM-1", "RZP-1", "RZP-2"}));
    const Texts kinds{"", "Mieszający", "Przelotowy", "Trójdrogowy"};
    EXPECT_EQ(items(f.ComboBox6->Items()), kinds);
    EXPECT_EQ(items(Form4->ComboBox1->Items()), kinds);
    EXPECT_EQ(items(Form4->ComboBox2->Items()), kinds);
    EXPECT_EQ(items(f.SRED->Items()), (Texts{"", "15", "20", "25", "50", "65"}));
    EXPECT_EQ(items(f.KVS->Items()), (Texts{"", "2,5", "4", "6,3", "16", "25", "100"}));
    EXPECT_EQ(items(f.Przylacze->Items()), (Texts{"", "Gwint", "Kołnierz PN16", "Kołnierz PN25"}));
    EXPECT_EQ(items(f.ListBox1->Items()), (Texts{"SEL-10", "SEL-25", "SEL-6", "SPN-12"}));
    EXPECT_EQ(items(f.ComboBox1->Items()),
              (Texts{"", "Analogowe 0-10 V", "Analogowe 4-20 mA", "Pneumatyczne", "Trójpunktowe"}));
    EXPECT_EQ(items(f.ComboBox2->Items()), (Texts{"", "0-10 V", "4-20 mA", "Brak", "Potencjometr"}));
    EXPECT_EQ(items(f.ComboBox3->Items()), (Texts{"", "230 V AC", "24 V AC", "24 V DC"}));

    // Nothing chosen but the empty Kvs item.
    EXPECT_EQ(f.KVS->ItemIndex(), 0);
    for (const TComboBox* c : {f.ComboBox6, f.SRED, f.Przylacze, f.ComboBox1, f.ComboBox2, f.ComboBox3,
                               Form4->ComboBox1, Form4->ComboBox2}) {
        EXPECT_EQ(c->ItemIndex(), -1) << c->Name();
    }
    EXPECT_EQ(f.ListBox5->ItemIndex(), -1);
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(CatalogueLoad, LeavesTheWindowCoveredAndItsFiltersOffUntilValveSelectionIsTicked) {
    valves(test::smallValves());
    actuators(test::smallActuators());
    create();
    TForm5& f = *Form5;

    EXPECT_FALSE(f.CheckBox2->Checked());
    EXPECT_FALSE(f.CheckBox1->Checked());
    EXPECT_TRUE(f.ListBox7->Visible());
    EXPECT_FALSE(f.PG1->Visible());
    for (const TControl* c : std::initializer_list<const TControl*>{
             f.ComboBox6, f.SRED, f.KVS, f.Przylacze, f.ComboBox1, f.ComboBox2, f.ComboBox3, f.SpeedButton1,
             f.SpeedButton2, f.SpeedButton4, f.Button11}) {
        EXPECT_FALSE(c->Enabled()) << c->Name();
    }
    for (const TControl* c : std::initializer_list<const TControl*>{
             f.ComboBox4, f.ComboBox5, f.ComboBox10, f.ComboBox11, f.LMDComboBox1, f.LMDComboBox2,
             f.LMDComboBox3, f.ListBox6, f.ListBox2, f.ListBox3, f.ListBox4, f.ComboBox12}) {
        EXPECT_FALSE(c->Visible()) << c->Name();
    }
    EXPECT_TRUE(f.ListBox5->Visible());
    EXPECT_TRUE(f.ListBox1->Visible());
}

TEST_F(CatalogueLoad, AKvsTextThatIsNoNumberIsLeftOutAndTheLoadGoesOn) {
    std::vector<test::Valve> v = test::smallValves();
    v[0].kvs = {"2,5", "6.3", "4"};
    valves(v);
    actuators(test::smallActuators());
    create();
    TForm5& f = *Form5;

    EXPECT_EQ(items(f.KVS->Items()), (Texts{"", "2,5", "4", "6,3", "16", "25", "100"}));
    EXPECT_EQ(f.Przylacze->Items().Count(), 4);
    EXPECT_EQ(f.ListBox1->Items().Count(), 4);
    EXPECT_EQ(f.ComboBox3->Items().Count(), 4);
    EXPECT_TRUE(f.ListBox5->Visible());
    EXPECT_FALSE(f.ComboBox10->Visible());
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(CatalogueLoad, NamesAndValuesStandOnceWithAGenuineZeroAndNoPlaceholder) {
    valves({
        {"Z", {"0"}, {"0", "15"}, {"1"}, {"0"}, {}},
        {"0", {"A"}, {"15"}, {"1"}, {"B"}, {}},
        {"-A", {"A"}, {"20"}, {"1"}, {"B"}, {}},
        {"Z", {"A"}, {"15"}, {"1"}, {"B"}, {}},
    });
    actuators(
        {{"0", {"0"}, {"F"}, {"24"}, {}}, {"!S", {"P"}, {"0"}, {"24"}, {}}, {"!S", {"P"}, {"F"}, {"0"}, {}}});
    create();
    TForm5& f = *Form5;

    EXPECT_EQ(items(f.ListBox5->Items()), (Texts{"-A", "0", "Z"}));
    EXPECT_EQ(items(f.ComboBox6->Items()), (Texts{"", "0", "A"}));
    EXPECT_EQ(items(f.SRED->Items()), (Texts{"", "0", "15", "20"}));
    EXPECT_EQ(items(f.Przylacze->Items()), (Texts{"", "0", "B"}));
    EXPECT_EQ(items(f.ListBox1->Items()), (Texts{"!S", "0"}));
    EXPECT_EQ(items(f.ComboBox1->Items()), (Texts{"", "0", "P"}));
    EXPECT_EQ(items(f.ComboBox2->Items()), (Texts{"", "0", "F"}));
    EXPECT_EQ(items(f.ComboBox3->Items()), (Texts{"", "0", "24"}));
}

TEST_F(CatalogueLoad, ACatalogueThatCannotBeReadLeavesItsListsEmptyAndSaysSoOnce) {
    actuators(test::smallActuators());
    create();
    TForm5& f = *Form5;

    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_NE(platform.messages()[0].text.find(valveFile().string()), std::string::npos);
    EXPECT_NE(platform.messages()[0].text.find("zaworów"), std::string::npos);
    EXPECT_EQ(f.ListBox5->Items().Count(), 0);
    for (const TComboBox* c : {f.ComboBox6, f.SRED, f.KVS, f.Przylacze, Form4->ComboBox1, Form4->ComboBox2}) {
        EXPECT_EQ(items(c->Items()), Texts{""}) << c->Name();
    }
    // The other catalogue loads as usual.
    EXPECT_EQ(f.ListBox1->Items().Count(), 4);
    EXPECT_TRUE(f.ListBox5->Visible());

    // A catalogue read well before does not stay on offer once it cannot be read.
    valves(test::smallValves());
    f.Button2->Click();
    EXPECT_EQ(f.ListBox5->Items().Count(), 3);
    std::filesystem::remove(actuatorFile());
    std::filesystem::create_directory(actuatorFile());
    f.Button2->Click();
    ASSERT_EQ(platform.messages().size(), 2u);
    EXPECT_NE(platform.messages()[1].text.find(actuatorFile().string()), std::string::npos);
    EXPECT_NE(platform.messages()[1].text.find("siłowników"), std::string::npos);
    EXPECT_EQ(f.ListBox1->Items().Count(), 0);
    EXPECT_EQ(items(f.ComboBox3->Items()), Texts{""});
    EXPECT_EQ(f.ListBox5->Items().Count(), 3);
}

TEST_F(CatalogueLoad, AnEmptyFileIsACatalogueWithoutEntries) {
    test::writeFileBytes(valveFile(), "");
    test::writeFileBytes(actuatorFile(), "");
    create();
    TForm5& f = *Form5;

    EXPECT_TRUE(platform.messages().empty());
    EXPECT_EQ(f.ListBox5->Items().Count(), 0);
    EXPECT_EQ(f.ListBox1->Items().Count(), 0);
    EXPECT_EQ(items(f.KVS->Items()), Texts{""});
    EXPECT_EQ(items(Form4->ComboBox2->Items()), Texts{""});
}

TEST_F(CatalogueLoad, AShorterFileIsReadForWhatItHoldsWithNothingOfTheEarlierRead) {
    valves(test::smallValves());
    actuators(test::smallActuators());
    create();
    std::string bytes = test::readFileBytes(valveFile());
    test::writeFileBytes(valveFile(), bytes.substr(0, sizeof(ZaworRec)));

    Form5->Button2->Click();

    EXPECT_EQ(items(Form5->ListBox5->Items()), Texts{"RZP-1"});
    EXPECT_EQ(items(Form5->SRED->Items()), (Texts{"", "15", "20"}));
    EXPECT_EQ(items(Form4->ComboBox1->Items()), (Texts{"", "Przelotowy"}));
}

TEST_F(CatalogueLoad, AReloadListsEveryValveAgainAndForgetsWhatWasPicked) {
    valves(test::smallValves());
    actuators(test::smallActuators());
    open();
    TForm5& f = *Form5;
    f.CheckBox2->toggle();
    f.ComboBox6->pick(2);  // "Przelotowy"
    f.Button11->clickByUser();
    f.ListBox5->pick(1);  // "RZP-2"
    f.CheckBox1->toggle();
    ASSERT_TRUE(f.SpeedButton1->Enabled());
    ASSERT_EQ(f.CBP1->Items().Count(), 2);
    f.ListBox2->Items().Add("SEL-25");
    f.ListBox2->SetVisible(true);
    f.ListBox3->Items().Add("SEL-25");
    f.ListBox4->Items().Add("SEL-25");

    std::vector<test::Valve> v = test::smallValves();
    v.push_back({"RZN-9", {"Nowy"}, {"80"}, {"40"}, {"Gwint"}, {}});
    valves(v);
    f.Button2->Click();

    EXPECT_EQ(items(f.ListBox5->Items()), (Texts{"RZM-1", "RZN-9", "RZP-1", "RZP-2"}));
    EXPECT_EQ(f.ListBox5->ItemIndex(), -1);
    EXPECT_EQ(items(Form4->ComboBox2->Items()),
              (Texts{"", "Mieszający", "Nowy", "Przelotowy", "Trójdrogowy"}));
    EXPECT_EQ(f.ComboBox6->ItemIndex(), -1);
    EXPECT_EQ(f.KVS->ItemIndex(), 0);
    EXPECT_FALSE(f.SpeedButton1->Enabled());
    for (const TComboBox* c : {f.CBP1, f.CBP2, f.CBP3, f.CBP5, f.ComboBox7, f.ComboBox8, f.ComboBox9}) {
        EXPECT_EQ(c->Items().Count(), 0) << c->Name();
    }
    // The actuators left by filters of the catalogue read before are gone.
    for (const TListBox* l : {f.ListBox2, f.ListBox3, f.ListBox4}) {
        EXPECT_EQ(l->Items().Count(), 0) << l->Name();
        EXPECT_FALSE(l->Visible()) << l->Name();
    }
    EXPECT_TRUE(f.ListBox1->Visible());
    EXPECT_EQ(f.ListBox1->Items().Count(), 4);
    // The modes stay as they were.
    EXPECT_TRUE(f.CheckBox2->Checked());
    EXPECT_TRUE(f.CheckBox1->Checked());
}

TEST_F(CatalogueLoad, TheSampleCataloguesOfTheFirstStartLoad) {
    ASSERT_TRUE(installSampleCatalogues(install.path()));
    create();

    EXPECT_TRUE(platform.messages().empty());
    EXPECT_GT(Form5->ListBox5->Items().Count(), 5);
    EXPECT_GT(Form5->ListBox1->Items().Count(), 5);
    EXPECT_GT(Form5->KVS->Items().Count(), 10);
    EXPECT_GT(Form4->ComboBox2->Items().Count(), 2);
    EXPECT_EQ(Form4->ComboBox2->Items()[0], "");
}

}  // namespace
}  // namespace duvo
