#pragma once
// The calendar window: three months side by side, each paged on its own; the
// centre one marks today.

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/MonthCalendar.h"
#include "ui/Panel.h"

namespace duvo {

class TForm9 : public TForm {
public:
    explicit TForm9(TComponent* Owner);

    TPanel* Panel1;
    TLabel* Label1;
    TMonthCalendar* MonthCalendar1;
    TMonthCalendar* Calendar1;
    TMonthCalendar* MonthCalendar2;
    TPanel* Panel3;
    TBitBtn* LMDButton5;  // "Zamknij"

    void LMDButton5Click(TObject* Sender);

private:
    void layout();
};

extern TForm9* Form9;

}  // namespace duvo
