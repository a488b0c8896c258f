// A calendar shows a line naming today only when its model asks for it and
// paints its title bar in the model's title colour; a memo without a border
// has no frame.
#include <QCalendarWidget>
#include <QLabel>
#include <QPlainTextEdit>

#include "QtFixture.h"
#include "qt/QtColors.h"
#include "shell/Kalendarz.h"
#include "shell/Kontakt.h"

namespace duvo::test {
namespace {

class SmallWindowsLook : public QtApp {
protected:
    void TearDown() override {
        Form9 = nullptr;
        Form13 = nullptr;
    }

    static QLabel* todayLine(const TMonthCalendar* c) {
        for (QLabel* label : as<QCalendarWidget>(c)->findChildren<QLabel*>()) {
            if (label->text().startsWith(QStringLiteral("Dzisiaj: "))) {
                return label;
            }
        }
        return nullptr;
    }
    static QColor titleColour(const TMonthCalendar* c) {
        auto* bar = as<QCalendarWidget>(c)->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
        return bar ? bar->palette().color(QPalette::Highlight) : QColor();
    }
};

TEST_F(SmallWindowsLook, OnlyTheCentreCalendarNamesTodayUnderItsMonth) {
    app.CreateForm(Form9);
    Form9->Show();
    QApplication::processEvents();
    for (const TMonthCalendar* side : {Form9->MonthCalendar1, Form9->MonthCalendar2}) {
        ASSERT_TRUE(todayLine(side));
        EXPECT_FALSE(todayLine(side)->isVisible());
        EXPECT_EQ(titleColour(side), toQColor(clSilver));
    }
    TDate t = platform.today();
    QLabel* line = todayLine(Form9->Calendar1);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(),
              QStringLiteral("Dzisiaj: ") + QDate(t.Year, t.Month, t.Day).toString(Qt::ISODate));
    EXPECT_EQ(titleColour(Form9->Calendar1), toQColor(clActiveCaption));
}

TEST_F(SmallWindowsLook, TheContactWindowsMemoHasNoFrame) {
    app.CreateForm(Form13);
    Form13->Show();
    QApplication::processEvents();
    EXPECT_EQ(as<QPlainTextEdit>(Form13->Memo1)->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(as<QPlainTextEdit>(window->E13)->frameShape(), QFrame::StyledPanel);
}

}  // namespace
}  // namespace duvo::test
