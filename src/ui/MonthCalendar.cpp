#include "ui/MonthCalendar.h"

#include "ui/Application.h"

namespace duvo {

TMonthCalendar::TMonthCalendar(TComponent* owner, TWinControl* parent, std::string name)
    : TWinControl(owner, parent, std::move(name)) {
    makeFocusable();
    SetBounds(0, 0, 191, 154);
    SetDate(Application ? Application->GetPlatform().today() : TDate{2000, 1, 1});
}

void TMonthCalendar::SetDate(TDate date) {
    date_ = date;
    viewYear_ = date.Year;
    viewMonth_ = date.Month;
    notify(Change::ItemIndex);
}

void TMonthCalendar::SetWeekNumbers(bool on) {
    assign(weekNumbers_, on);
}

void TMonthCalendar::SetShowToday(bool on) {
    assign(showToday_, on);
}

void TMonthCalendar::SetShowTodayCircle(bool on) {
    assign(showTodayCircle_, on);
}

void TMonthCalendar::SetTitleBackColor(TColor c) {
    assign(titleBackColor_, c);
}

void TMonthCalendar::pageMonths(int delta) {
    userAction([this, delta] {
        int months = viewYear_ * 12 + (viewMonth_ - 1) + delta;
        viewYear_ = months / 12;
        viewMonth_ = months % 12 + 1;
        notify(Change::Property);
    });
}

void TMonthCalendar::pickDate(TDate date) {
    userAction([this, date] {
        SetDate(date);
        Click();
    });
}

}  // namespace duvo
