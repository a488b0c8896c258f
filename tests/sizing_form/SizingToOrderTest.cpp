// The main road as an engineer drives it: log in, open the sizing window from
// the menu, type three water states, run "OBLICZ", pick a kind, hand the
// sizing to the proposal window, pick a valve and an actuator there, transfer
// them, and save the order form as a JPEG picture.
#include <gtest/gtest.h>

#include <map>

#include "order/Formularz.h"
#include "order/Formularz1.h"
#include "proposal/Propozycja_zaworu.h"
#include "shell/Czolowka.h"
#include "sizing_form/Dobor_zaworu.h"
#include "support/Picks.h"
#include "support/SizingWindow.h"
#include "support/StartedProgram.h"

namespace duvo {
namespace {

using test::choose;

class SizingToOrder : public test::StartedProgram {};

TEST_F(SizingToOrder, FromTypedInputsToTheSavedOrderSheet) {
    startAsAdmin();
    Form1->Zaworregulacyjny1->clickByUser();
    TForm4& f = *Form4;
    ASSERT_TRUE(f.Visible());
    test::typeThreeWaterStatesInA50MmPipe();
    ASSERT_TRUE(f.BitBtn1->Enabled());
    f.BitBtn1->clickByUser();
    platform.advance(1200);
    // Turbulent flow with FL 0,9: the Kv of each state (independent model of the run's tests).
    EXPECT_EQ(f.Edit12->Text(), "11,538");
    EXPECT_EQ(f.Edit26->Text(), "6,527");
    EXPECT_EQ(f.Edit27->Text(), "14,912");
    // The smallest sample Kvs above the nominal Kv.
    EXPECT_EQ(f.KVS->Text(), "16");
    // A smaller body than the first diameter offered.
    choose(f.SRED, "32");

    choose(f.ComboBox2, "Przelotowy");
    ASSERT_TRUE(f.Button1->Enabled());
    f.Button1->clickByUser();

    TForm5& p = *Form5;
    ASSERT_TRUE(p.Visible());
    EXPECT_EQ(p.KVS->Text(), "16");
    EXPECT_EQ(p.SRED->Text(), "32");
    EXPECT_EQ(p.ComboBox6->Text(), "Przelotowy");
    choose(p.ListBox5, "RZP-1K");
    p.CheckBox1->toggle();
    choose(p.ComboBox1, "Analogowe 4-20 mA");
    ASSERT_TRUE(p.ListBox2->Visible());
    choose(p.ListBox2, "SEL-10");
    choose(p.ComboBox7, "Analogowe 4-20 mA");
    choose(p.ComboBox8, "4-20 mA");
    choose(p.ComboBox9, "24 V AC");
    // The valve's own lists start at the sizing's DN and Kvs.
    p.PG1->pickTab(0);
    EXPECT_EQ(p.CBP1->Text(), "32");
    EXPECT_EQ(p.CBP2->Text(), "16");

    const std::string picture = (install / "Zamowienie" / "zamowienie.jpg").string();
    platform.onModal(Form37, [&](TForm&) {
        Form37->LMDEdit5->typeText("Ciepłownia Miejska");
        Form37->LMDEdit6->typeText("Węzeł W-12");
        platform.queueFileAnswer(FileDialogAnswer{picture, 1});
        Form37->LMDSpeedButton1->clickByUser();
        Form37->Zamknij1->clickByUser();
    });
    ASSERT_TRUE(p.SpeedButton1->Enabled());
    p.SpeedButton1->clickByUser();

    ASSERT_EQ(platform.pictures().size(), 1u);
    const auto& saved = platform.pictures()[0];
    EXPECT_EQ(saved.fileName, picture);
    EXPECT_EQ(saved.format, PictureFormat::Jpeg);
    EXPECT_EQ(saved.quality, 30);
    EXPECT_EQ(saved.width, 785);
    EXPECT_EQ(saved.height, 1120);

    // What the picture shows, by the order form's labels.
    ASSERT_FALSE(platform.renders().empty());
    std::map<std::string, std::string> shown;
    for (const auto& c : platform.renders().back().contents) {
        shown[c.name] = c.text;
    }
    const std::pair<const char*, std::string> cells[] = {
        {"Label59", " Woda"},
        {"Label65", "600"},
        {"Label66", "600"},
        {"Label67", "600"},
        {"Label68", "450"},
        {"Label69", "300"},
        {"Label70", "200"},
        {"Label63", "20"},
        {"Label73", "50"},
        {"Label48", "kPa"},
        {"Label50", "m3/h"},
        {"Label104", "kPa"},
        {"Label86", "6,527"},
        {"Label87", "11,538"},
        {"Label88", "14,912"},
        {"Label119", "50"},
        {"Label129", "50"},
        {"Label127", "4"},
        {"Label87", f.Edit12->Text()},
        {"Label90", f.ss->Text()},
        {"Label93", f.Edit34->Text()},
        {"Label96", f.Edit18->Text()},
        {"Label99", "Stałoprocentowa"},
        {"Label8", "RZP-1K"},
        {"Label9", "Średnica DN :"},
        {"Label20", "32"},
        {"Label11", "16"},
        {"Label16", "Kołnierzowe PN16"},
        {"Label18", "Przelotowy"},
        {"Label22", "SEL-10"},
        {"Label21", "Analogowe 4-20 mA"},
        {"Label23", "4-20 mA"},
        {"Label24", "24 V AC"},
        {"LMDEdit5", "Ciepłownia Miejska"},
        {"LMDEdit6", "Węzeł W-12"},
    };
    for (const auto& [label, text] : cells) {
        EXPECT_EQ(shown[label], text) << label;
    }
    EXPECT_FALSE(shown["Label96"].empty());
    EXPECT_FALSE(Form37->Visible());
    EXPECT_TRUE(p.Visible());
    EXPECT_TRUE(platform.errors().empty());
}

}  // namespace
}  // namespace duvo
