#include "qt/CalendarBinding.h"

#include <QBoxLayout>
#include <QLocale>
#include <QTextCharFormat>
#include <QToolButton>

#include "qt/QtColors.h"
#include "ui/Application.h"

namespace duvo {

CalendarBinding::CalendarBinding(QtFront& front, TMonthCalendar& model, QWidget* parent)
    : ControlBinding(front, model, new QCalendarWidget(parent)),
      view_(static_cast<QCalendarWidget*>(widget())),
      todayLine_(new QLabel(view_)) {
    if (auto* box = qobject_cast<QBoxLayout*>(view_->layout())) {
        box->addWidget(todayLine_);
    }
    todayLine_->setAlignment(Qt::AlignCenter);
    view_->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    view_->setFirstDayOfWeek(Qt::Monday);
    view_->setGridVisible(false);
    view_->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    connect(view_, &QCalendarWidget::clicked, this, [this](QDate date) {
        TMonthCalendar* c = calendar();
        act([c, date] { c->pickDate(TDate{date.year(), date.month(), date.day()}); });
    });
    connect(view_, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        TMonthCalendar* c = calendar();
        int delta = (year * 12 + month) - (c->ViewYear() * 12 + c->ViewMonth());
        act([c, delta] { c->pageMonths(delta); });
    });
}

void CalendarBinding::syncContent(Change) {
    TMonthCalendar* c = calendar();
    SyncScope scope(*this);
    const TDate& d = c->Date();
    view_->setSelectedDate(QDate(d.Year, d.Month, d.Day));
    view_->setCurrentPage(c->ViewYear(), c->ViewMonth());
    view_->setVerticalHeaderFormat(c->WeekNumbers() ? QCalendarWidget::ISOWeekNumbers
                                                    : QCalendarWidget::NoVerticalHeader);
    TDate t = Application ? Application->GetPlatform().today() : TDate{};
    QTextCharFormat today;
    if (c->ShowTodayCircle()) {
        today.setFontWeight(QFont::Bold);
        today.setForeground(QColor(Qt::red));
    }
    view_->setDateTextFormat(QDate(), QTextCharFormat());
    view_->setDateTextFormat(QDate(t.Year, t.Month, t.Day), today);
    todayLine_->setText(QStringLiteral("Dzisiaj: ") + QDate(t.Year, t.Month, t.Day).toString(Qt::ISODate));
    todayLine_->setVisible(c->ShowToday());
    if (QWidget* title = view_->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"))) {
        QPalette pal = title->palette();
        // The bar paints its background in the highlight role.
        pal.setColor(QPalette::Highlight, toQColor(c->TitleBackColor()));
        pal.setColor(QPalette::Window, toQColor(c->TitleBackColor()));
        pal.setColor(QPalette::Button, toQColor(c->TitleBackColor()));
        pal.setColor(QPalette::HighlightedText, toQColor(clCaptionText));
        pal.setColor(QPalette::ButtonText, toQColor(clCaptionText));
        pal.setColor(QPalette::WindowText, toQColor(clCaptionText));
        title->setPalette(pal);
        title->setAutoFillBackground(true);
    }
}

}  // namespace duvo
