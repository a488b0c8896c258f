#pragma once
// A month calendar: the selected date and the month in view come from the
// model; a person's click on a day picks it, paging the months pages the
// model's view. Weeks are numbered the ISO way and start on Monday; today,
// from the platform's clock, is circled in the grid and named in a line under
// it, each as the model asks.

#include <QCalendarWidget>
#include <QLabel>

#include "qt/ControlBinding.h"
#include "ui/MonthCalendar.h"

namespace duvo {

class CalendarBinding : public ControlBinding {
    Q_OBJECT
public:
    CalendarBinding(QtFront& front, TMonthCalendar& calendar, QWidget* parent);

protected:
    void syncContent(Change what) override;

private:
    TMonthCalendar* calendar() const { return static_cast<TMonthCalendar*>(control_); }
    QCalendarWidget* view_;
    QLabel* todayLine_;
};

}  // namespace duvo
