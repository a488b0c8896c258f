#pragma once
// A month calendar: a selected date, the month in view (paged by a person on
// its own), week numbers and the marks of today, which the front takes from
// the platform's date.

#include <string>

#include "ui/Colors.h"
#include "ui/Control.h"
#include "ui/Date.h"

namespace duvo {

class TMonthCalendar : public TWinControl {
public:
    TMonthCalendar(TComponent* owner, TWinControl* parent, std::string name);

    const TDate& Date() const { return date_; }
    // Selects the date and shows its month.
    void SetDate(TDate date);
    int ViewYear() const { return viewYear_; }
    int ViewMonth() const { return viewMonth_; }

    bool WeekNumbers() const { return weekNumbers_; }
    void SetWeekNumbers(bool on);
    bool ShowToday() const { return showToday_; }
    void SetShowToday(bool on);
    bool ShowTodayCircle() const { return showTodayCircle_; }
    void SetShowTodayCircle(bool on);
    TColor TitleBackColor() const { return titleBackColor_; }
    void SetTitleBackColor(TColor c);

    // User actions: paging the view by months, picking a date.
    void pageMonths(int delta);
    void pickDate(TDate date);

private:
    TDate date_;
    int viewYear_ = 0;
    int viewMonth_ = 1;
    bool weekNumbers_ = false;
    bool showToday_ = true;
    bool showTodayCircle_ = true;
    TColor titleBackColor_ = clActiveCaption;
};

}  // namespace duvo
