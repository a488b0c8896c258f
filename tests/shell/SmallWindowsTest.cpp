// The calendar, contact and about windows opened from the main window's
// "Pomoc" menu, and the title page shown while the program starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/About.h"
#include "shell/Czolowka.h"
#include "shell/Kalendarz.h"
#include "shell/Kontakt.h"
#include "shell/Wyswietlenie.h"
#include "support/StartedProgram.h"
#include "ui/Keys.h"

namespace duvo {
namespace {

class SmallWindows : public test::StartedProgram {
protected:
    void SetUp() override { startAsAdmin(); }
};

struct Month {
    int year;
    int month;
    bool operator==(const Month&) const = default;
};

Month shown(const TMonthCalendar* c) {
    return {c->ViewYear(), c->ViewMonth()};
}

TEST_F(SmallWindows, TheCalendarOpensOnItsThreeMonthsWhateverTheDate) {
    for (TDate today : {TDate{2010, 1, 4}, TDate{2031, 12, 31}}) {
        SCOPED_TRACE(today.Year);
        app.reset();
        forgetWindows();
        platform.setToday(today);
        startAsAdmin();
        Form1->pressKey(VK_F2);
        ASSERT_TRUE(Form9->Visible());
        EXPECT_EQ(Form9->MonthCalendar1->Date(), (TDate{2007, 8, 22}));
        EXPECT_EQ(Form9->Calendar1->Date(), (TDate{2007, 9, 22}));
        EXPECT_EQ(Form9->MonthCalendar2->Date(), (TDate{2007, 10, 22}));
        EXPECT_EQ(shown(Form9->MonthCalendar1), (Month{2007, 8}));
        EXPECT_EQ(shown(Form9->Calendar1), (Month{2007, 9}));
        EXPECT_EQ(shown(Form9->MonthCalendar2), (Month{2007, 10}));
    }
}

TEST_F(SmallWindows, OnlyTheCentreCalendarMarksToday) {
    Form1->Kalendarz1->clickByUser();
    EXPECT_EQ(Form9->Caption(), "DUVO 2010-Kalendarz");
    EXPECT_EQ(Form9->Label1->Caption(), "Dzisiaj jest");
    for (TMonthCalendar* side : {Form9->MonthCalendar1, Form9->MonthCalendar2}) {
        EXPECT_FALSE(side->ShowToday());
        EXPECT_FALSE(side->ShowTodayCircle());
        EXPECT_EQ(side->TitleBackColor(), clSilver);
        EXPECT_TRUE(side->WeekNumbers());
    }
    EXPECT_TRUE(Form9->Calendar1->ShowToday());
    EXPECT_TRUE(Form9->Calendar1->ShowTodayCircle());
    EXPECT_TRUE(Form9->Calendar1->WeekNumbers());
}

TEST_F(SmallWindows, EachCalendarPagesOnItsOwnAndKeepsItsMonthWhenClosed) {
    Form1->pressKey(VK_F2);
    Form9->MonthCalendar1->pageMonths(-2);
    Form9->Calendar1->pageMonths(5);
    EXPECT_EQ(shown(Form9->MonthCalendar1), (Month{2007, 6}));
    EXPECT_EQ(shown(Form9->Calendar1), (Month{2008, 2}));
    EXPECT_EQ(shown(Form9->MonthCalendar2), (Month{2007, 10}));

    Form9->LMDButton5->clickByUser();
    EXPECT_FALSE(Form9->Visible());
    Form1->pressKey(VK_F2);
    EXPECT_TRUE(Form9->Visible());
    EXPECT_EQ(shown(Form9->MonthCalendar1), (Month{2007, 6}));
    EXPECT_EQ(shown(Form9->Calendar1), (Month{2008, 2}));
}

TEST_F(SmallWindows, TheContactWindowOpensTheMailProgramAndTheWebPage) {
    Form1->pressKey(VK_F8);
    ASSERT_TRUE(Form13->Visible());
    EXPECT_EQ(Form13->StaticText1->Caption(), "Program doboru zaworów");
    EXPECT_EQ(Form13->StaticText2->Caption(), "firmy");
    EXPECT_EQ(Form13->Memo1->Lines().Count(), 8);
    EXPECT_EQ(Form13->Memo1->Lines()[3], "");
    EXPECT_FALSE(Form13->Memo1->Enabled());

    EXPECT_EQ(Form13->LMDButton1->Caption(), "biuro@producent.example");
    Form13->LMDButton1->clickByUser();
    EXPECT_EQ(platform.mails(), std::vector<std::string>{"mailto:biuro@producent.example"});
    EXPECT_EQ(Form13->LMDButton2->Caption(), "http://www.producent.example");
    Form13->LMDButton2->clickByUser();
    EXPECT_EQ(platform.urls(), std::vector<std::string>{"http://www.producent.example"});

    Form13->closeByUser();
    EXPECT_FALSE(Form13->Visible());
}

TEST_F(SmallWindows, TheAboutBoxShowsTheVersionAndClosesByOK) {
    std::string version;
    platform.onModal(AboutBox, [&](TForm&) {
        version = AboutBox->Version->Caption() + " " + AboutBox->Label1->Caption();
        AboutBox->OKButton->clickByUser();
    });
    Form1->pressKey(VK_F10);
    EXPECT_EQ(version, "Version 1.9.2");
    EXPECT_FALSE(AboutBox->Visible());
    EXPECT_EQ(AboutBox->Label4->Caption(), "DUVO 2010");
    EXPECT_EQ(AboutBox->Label3->Caption(), "---");
    EXPECT_TRUE(AboutBox->OKButton->Default());
    EXPECT_EQ(AboutBox->OKButton->ModalResult(), mrOk);

    platform.onModal(AboutBox, [&](TForm&) { AboutBox->pressKey(VK_RETURN); });
    Form1->About1->clickByUser();
    EXPECT_FALSE(AboutBox->Visible());
}

}  // namespace
}  // namespace duvo
