#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "catalogue_windows/Silownik.h"
#include "catalogue_windows/Zawor.h"
#include "converters/Cisnienie.h"
#include "converters/Lepkosc.h"
#include "converters/Przeplyw.h"
#include "converters/Temperatura.h"
#include "proposal/Propozycja_zaworu.h"
#include "reference_tables/Vorlan6u.h"
#include "reference_tables/Vorlan8u.h"
#include "shell/About.h"
#include "shell/Czolowka.h"
#include "shell/Haslo.h"
#include "shell/Kalendarz.h"
#include "shell/Kontakt.h"
#include "shell/Ustawienia.h"
#include "sizing_form/Dobor_zaworu.h"
#include "support/StartedProgram.h"
#include "ui/Keys.h"

namespace duvo {
namespace {

class MainWindow : public test::StartedProgram {
protected:
    void SetUp() override {
        start();
        logIn(0, "@mivako");
        ASSERT_TRUE(Form1->Visible());
    }
};

struct MenuCommand {
    TMenuItem* TForm1::*item;
    TShortCut shortCut;
    TForm* (*window)();
    bool modal;
};

TEST_F(MainWindow, EveryMenuItemOpensItsWindowAndEveryShortcutDoesTheSame) {
    const MenuCommand commands[] = {
        {&TForm1::Zaworregulacyjny1, ShortCut(vkOf('D'), ssCtrl), []() -> TForm* { return Form4; }, false},
        {&TForm1::Propozycjazaworu1, ShortCut(vkOf('P'), ssCtrl), []() -> TForm* { return Form5; }, false},
        {&TForm1::Ciecze1, scNone, []() -> TForm* { return Form6; }, true},
        {&TForm1::Wsp1, scNone, []() -> TForm* { return Form8; }, false},
        {&TForm1::Cinienie1, scNone, []() -> TForm* { return Form32; }, false},
        {&TForm1::Temperatura1, scNone, []() -> TForm* { return Form33; }, false},
        {&TForm1::Przepyw1, scNone, []() -> TForm* { return Form34; }, false},
        {&TForm1::Lepkokinematyczna1, scNone, []() -> TForm* { return Form35; }, false},
        {&TForm1::Z1, ShortCut(vkOf('Z'), ssCtrl), []() -> TForm* { return Form15; }, true},
        {&TForm1::Nowysiownik1, ShortCut(vkOf('S'), ssCtrl), []() -> TForm* { return Form17; }, true},
        {&TForm1::Kalendarz1, ShortCut(VK_F2), []() -> TForm* { return Form9; }, false},
        {&TForm1::Oprogramie1, ShortCut(VK_F8), []() -> TForm* { return Form13; }, false},
        {&TForm1::Ustawienia1, ShortCut(VK_F9), []() -> TForm* { return Form40; }, false},
        {&TForm1::About1, ShortCut(VK_F10), []() -> TForm* { return AboutBox; }, true},
    };
    for (const MenuCommand& c : commands) {
        TMenuItem* item = Form1->*c.item;
        TForm* window = c.window();
        SCOPED_TRACE(item->Name());
        EXPECT_EQ(item->ShortCut(), c.shortCut);
        int ways = c.shortCut == scNone ? 1 : 2;
        for (int way = 0; way < ways; ++way) {
            int modalBefore = static_cast<int>(platform.modalShown().size());
            bool wasVisibleWhileModal = false;
            if (c.modal) {
                platform.onModal(window, [&](TForm& f) {
                    wasVisibleWhileModal = f.Visible();
                    f.Close();
                });
            }
            if (way == 0) {
                item->clickByUser();
            } else {
                Form1->pressKey(static_cast<std::uint16_t>(c.shortCut & 0xFF),
                                TShiftState{false, (c.shortCut & scCtrl) != 0, false});
            }
            if (c.modal) {
                ASSERT_EQ(platform.modalShown().size(), static_cast<std::size_t>(modalBefore + 1));
                EXPECT_EQ(platform.modalShown().back(), window->Name());
                EXPECT_TRUE(wasVisibleWhileModal);
                EXPECT_FALSE(window->Visible());
            } else {
                EXPECT_TRUE(window->Visible());
                window->Hide();
            }
        }
    }
    EXPECT_TRUE(platform.errors().empty());
}

TEST_F(MainWindow, NowyZaworLoadsTheValveNamesBeforeShowingTheCatalogue) {
    std::vector<std::string> steps;
    Form15->Button9->OnClick = [&](TObject*) { steps.push_back("load"); };
    platform.onModal(Form15, [&](TForm& f) {
        steps.push_back("shown");
        f.Close();
    });
    platform.onModal(Form17, [&](TForm& f) {
        steps.push_back("actuators shown");
        f.Close();
    });
    Form1->Z1->clickByUser();
    Form1->Nowysiownik1->clickByUser();
    EXPECT_EQ(steps, (std::vector<std::string>{"load", "shown", "actuators shown"}));
}

TEST_F(MainWindow, ShowingTheSizingWindowTwiceBringsTheSameWindowBack) {
    std::size_t windows = app->forms().size();
    TForm4* sizing = Form4;
    Form1->pressKey(vkOf('D'), ssCtrl);
    Form1->pressKey(vkOf('D'), ssCtrl);
    EXPECT_EQ(Form4, sizing);
    EXPECT_TRUE(Form4->Visible());
    EXPECT_EQ(app->forms().size(), windows);
}

TEST_F(MainWindow, TheStatusBarShowsTheLongHintOfWhatIsUnderTheMouseInAnyWindow) {
    Form1->Zamknij1->hover();
    EXPECT_EQ(Form1->StatusBar1->SimpleText(), "Wyjście z programu");

    // Another window: a control without a hint takes its window's.
    Form17->Show();
    Form17->Panel2->hover();
    EXPECT_EQ(Form1->StatusBar1->SimpleText(), "Lista dostępnych typów siłownika");

    Form32->Show();
    Form32->Panel2->SetHint("Ciśnienie|Wartość i jednostka ciśnienia");
    Form32->Panel2->hover();
    EXPECT_EQ(Form1->StatusBar1->SimpleText(), "Wartość i jednostka ciśnienia");

    Form32->Panel1->hover();  // nothing with a hint up to the window
    EXPECT_EQ(Form1->StatusBar1->SimpleText(), "");

    Form1->Panel3->hover();
    EXPECT_EQ(Form1->StatusBar1->SimpleText(), "DUVO 2010");
}

TEST_F(MainWindow, AMaximisedWindowKeepsTheWebButtonAtTheBottomAndTheTitleCentred) {
    for (auto [width, height] : {std::pair{792, 521}, std::pair{1272, 950}}) {
        Form1->SetClientSize(width, height);
        EXPECT_EQ(Form1->BitBtn1->Top() + Form1->BitBtn1->Height(), Form1->Panel1->Top());
        EXPECT_EQ(Form1->BitBtn1->Left(), 0);
        EXPECT_NEAR(Form1->Label2->Left() * 2 + Form1->Label2->Width(), Form1->Panel3->ClientWidth(), 1);
        EXPECT_LT(Form1->Image4->Left() + Form1->Image4->Width(), Form1->Panel3->ClientWidth());
    }
}

TEST_F(MainWindow, HelpOpensTheOneHelpPageAtItsContents) {
    Form1->Pomoc2->clickByUser();
    Form1->pressKey(VK_F1);
    ASSERT_EQ(platform.helpRequests().size(), 2u);
    for (const auto& request : platform.helpRequests()) {
        EXPECT_EQ(request.file, (install / "Help" / "DUVO2010.html").string());
        EXPECT_EQ(request.command, 3);
        EXPECT_EQ(request.data, 0);
    }
}

TEST_F(MainWindow, TheWebButtonOpensTheMakersPage) {
    EXPECT_EQ(Form1->BitBtn1->Caption(), "http://www.producent.example");
    Form1->BitBtn1->clickByUser();
    EXPECT_EQ(platform.urls(), std::vector<std::string>{"http://www.producent.example"});
}

TEST_F(MainWindow, SettingsAreSeededWithTheCurrentColoursOfTheirAreas) {
    Form34->Panel1->SetColor(clAqua);
    Form15->Panel1->SetColor(clCream);
    Form4->GroupBox1->SetColor(clSkyBlue);
    Form5->GroupBox1->SetColor(clMoneyGreen);
    Form17->Panel1->SetColor(clInfoBk);

    Form1->Ustawienia1->clickByUser();

    EXPECT_EQ(Form40->ColorBox5->Selected(), clAqua);
    EXPECT_EQ(Form40->ColorBox6->Selected(), clCream);
    EXPECT_EQ(Form40->ColorBox2->Selected(), clSkyBlue);
    EXPECT_EQ(Form40->ColorBox3->Selected(), clMoneyGreen);
    EXPECT_EQ(Form40->ColorBox7->Selected(), clInfoBk);
    EXPECT_TRUE(Form40->Visible());
}

TEST_F(MainWindow, TheConvertersSeedTheirSystemColourUnchanged) {
    Form1->pressKey(VK_F9);
    EXPECT_EQ(Form40->ColorBox5->Selected(), clMenuBar);
}

TEST_F(MainWindow, ClosingItByItsFrameOrByZamknijEndsTheProgram) {
    Form1->closeByUser();
    EXPECT_TRUE(app->Terminated());
    EXPECT_TRUE(platform.quitRequested());

    app.reset();
    start();
    logIn(0, "@mivako");
    Form1->Zamknij1->clickByUser();
    EXPECT_TRUE(app->Terminated());
    EXPECT_FALSE(Form1->Visible());
}

}  // namespace
}  // namespace duvo
