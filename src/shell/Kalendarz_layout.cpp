#include "shell/Kalendarz.h"

namespace duvo {

TForm9* Form9 = nullptr;

namespace {

constexpr int kGap = 8;
constexpr int kCalendarWidth = 240;
constexpr int kCalendarHeight = 214;
constexpr int kStripHeight = 32;
constexpr int kBottomHeight = 44;

TMonthCalendar* calendar(TForm9* form, int index, const char* name, TDate start) {
    auto* c = new TMonthCalendar(form, form, name);
    c->SetBounds(kGap + index * (kCalendarWidth + kGap), kStripHeight + kGap, kCalendarWidth,
                 kCalendarHeight);
    c->SetDate(start);
    c->SetWeekNumbers(true);
    return c;
}

// A side calendar shows its month only: no mark of today.
void withoutToday(TMonthCalendar* c) {
    c->SetShowToday(false);
    c->SetShowTodayCircle(false);
    c->SetTitleBackColor(clSilver);
}

}  // namespace

TForm9::TForm9(TComponent* Owner) : TForm(Owner, "Form9") {
    layout();
}

void TForm9::layout() {
    SetCaption("DUVO 2010-Kalendarz");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetBorderIcons(TBorderIcons{true, true, false, false});
    SetClientSize(kGap + 3 * (kCalendarWidth + kGap),
                  kStripHeight + kGap + kCalendarHeight + kGap + kBottomHeight);

    Panel1 = new TPanel(this, this, "Panel1");
    Panel1->SetHeight(kStripHeight);
    Panel1->SetAlign(TAlign::alTop);
    Label1 = new TLabel(this, Panel1, "Label1");
    Label1->SetLeft(12);
    Label1->SetTop(8);
    Label1->SetFont(TFont{"Arial", 10, TFontStyles{true, false, false, false}, clNavy});
    Label1->SetCaption("Dzisiaj jest");

    MonthCalendar1 = calendar(this, 0, "MonthCalendar1", TDate{2007, 8, 22});
    withoutToday(MonthCalendar1);
    Calendar1 = calendar(this, 1, "Calendar1", TDate{2007, 9, 22});
    MonthCalendar2 = calendar(this, 2, "MonthCalendar2", TDate{2007, 10, 22});
    withoutToday(MonthCalendar2);

    Panel3 = new TPanel(this, this, "Panel3");
    Panel3->SetHeight(kBottomHeight);
    Panel3->SetAlign(TAlign::alBottom);
    LMDButton5 = new TBitBtn(this, Panel3, "LMDButton5");
    LMDButton5->SetBounds((ClientWidth() - 100) / 2, 8, 100, 28);
    LMDButton5->SetCaption("Zamknij");

    LMDButton5->OnClick = bind(this, &TForm9::LMDButton5Click);
}

}  // namespace duvo
