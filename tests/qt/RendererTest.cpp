// Every control of a form on screen: its widget, place, colours and states,
// the window around them, and model changes reaching the widgets quietly.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

#include "QtFixture.h"
#include "qt/FormBinding.h"
#include "qt/PaintedWidgets.h"
#include "qt/QtFront.h"

namespace duvo::test {
namespace {

class Renderer : public QtApp {};

TEST_F(Renderer, EveryControlClassHasItsWidgetAtItsPlace) {
    struct Case {
        TControl* control;
        const char* qtClass;
    };
    const Case cases[] = {
        {window->Edit1, "QLineEdit"},
        {window->CB1, "QComboBox"},
        {window->TCB1, "QCheckBox"},
        {window->Label1, "QLabel"},
        {window->BitBtn1, "QPushButton"},
        {window->LMDButton1, "QPushButton"},
        {window->LMDSpeedButton1, "QToolButton"},
        {window->Panel11, "duvo::PanelWidget"},
        {window->GroupBox1, "QGroupBox"},
        {window->E13, "QPlainTextEdit"},
        {window->ListBox1, "QListWidget"},
        {window->CheckListBox1, "QListWidget"},
        {window->PageControl1, "QTabWidget"},
        {window->ProgressBar1, "QProgressBar"},
        {window->Image1, "duvo::ImageWidget"},
        {window->StatusBar1, "QStatusBar"},
        {window->ColorBox1, "QComboBox"},
        {window->MonthCalendar1, "QCalendarWidget"},
        {window->ScrollBox1, "QScrollArea"},
        {window->StaticText1, "QLabel"},
        {window->Bevel1, "duvo::BevelWidget"},
    };
    for (const Case& c : cases) {
        QWidget* w = widgetOf(c.control);
        ASSERT_NE(w, nullptr) << c.control->Name();
        EXPECT_TRUE(w->inherits(c.qtClass)) << c.control->Name() << " is a " << w->metaObject()->className();
        EXPECT_EQ(w->geometry(),
                  QRect(c.control->Left(), c.control->Top(), c.control->Width(), c.control->Height()))
            << c.control->Name();
        EXPECT_EQ(w->isHidden(), !c.control->Visible()) << c.control->Name();
    }
    QWidget* top = widgetOf(window);
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(top->windowTitle(), QString::fromUtf8("DUVO 2010-Dobór zaworu regulacyjnego"));
    EXPECT_FALSE(as<QPushButton>(window->Button2)->isVisibleTo(top)) << "a hidden button is a named routine";
}

TEST_F(Renderer, TextsColoursFontsAndStatesComeFromTheModel) {
    auto* p1 = as<QLineEdit>(window->Edit14);
    EXPECT_FALSE(p1->isEnabled());
    EXPECT_EQ(p1->palette().color(QPalette::Disabled, QPalette::Base), QColor(0xE3, 0xE3, 0xE3))
        << "a switched-off input is painted in the light 3-D colour";
    EXPECT_EQ(as<QLineEdit>(window->Edit1)->palette().color(QPalette::Base), QColor(Qt::white));
    auto* group = as<QGroupBox>(window->GroupBox1);
    EXPECT_EQ(group->title(), QString::fromUtf8("Dane wejściowe"));
    EXPECT_TRUE(group->autoFillBackground());
    EXPECT_EQ(group->palette().color(QPalette::Window), QColor(0xD4, 0xD0, 0xC8));
    auto* velocity = as<QLabel>(window->Label120);
    EXPECT_EQ(velocity->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(velocity->text(), QString::fromUtf8("Prędkość 3,5 m/s"));
    QFont font = velocity->font();
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(as<QPlainTextEdit>(window->E13)->toPlainText(), "Przepływ turbulentny\nBrak kawitacji");
    EXPECT_EQ(as<QPlainTextEdit>(window->E13)->palette().color(QPalette::Text), QColor(0, 0x80, 0));
    EXPECT_TRUE(as<QLineEdit>(window->Edit26)->isReadOnly());
    auto* list = as<QListWidget>(window->ListBox1);
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->item(2)->text(), QString::fromUtf8("Łój")) << "the model's Polish order";
    EXPECT_EQ(as<QListWidget>(window->CheckListBox1)->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(as<QComboBox>(window->ColorBox1)->currentText(), "Active Border");
    auto* calendar = as<QCalendarWidget>(window->MonthCalendar1);
    EXPECT_EQ(calendar->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(as<QWidget>(window->Edit20)->toolTip(),
              QString::fromUtf8("Parametry wejściowe stanu maksymalnego"))
        << "the window shows hints, so its controls do";
}

TEST_F(Renderer, TabsStandOnTheSideTheModelSaysAndFollowTheActivePage) {
    auto* tabs = as<QTabWidget>(window->PageControl1);
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::West);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "     Woda     ");
    EXPECT_EQ(tabs->currentWidget(), widgetOf(window->TabSheet1));
    window->PageControl1->SetActivePage(window->TabSheet3);
    EXPECT_EQ(tabs->currentWidget(), widgetOf(window->TabSheet3));
    window->TabSheet1->SetTabVisible(false);
    EXPECT_FALSE(tabs->isTabVisible(0));
}

TEST_F(Renderer, AModelChangeReachesTheWidgetWithoutRunningTheModelsReactions) {
    int comboChanges = 0;
    window->CB1->OnChange = [&](TObject*) { ++comboChanges; };
    auto* combo = as<QComboBox>(window->CB1);
    QSignalSpy comboSignals(combo, &QComboBox::currentIndexChanged);
    window->CB1->SetItemIndex(1);
    EXPECT_EQ(combo->currentText(), "bar");
    EXPECT_EQ(comboChanges, 0);
    EXPECT_EQ(comboSignals.count(), 0) << "signals are blocked while the model is pushed";
    window->Edit2->SetText("300");
    EXPECT_EQ(as<QLineEdit>(window->Edit2)->text(), "300");
    EXPECT_EQ(window->changes, 1) << "only the model's own reaction to a text written from code";
    window->TCB3->SetChecked(true);
    EXPECT_TRUE(as<QCheckBox>(window->TCB3)->isChecked());
    window->KVS->SetItemIndex(3);
    EXPECT_EQ(as<QComboBox>(window->KVS)->currentText(), "2,5");
    window->Label121->SetCaption("Skok 120 %");
    window->Label121->SetColor(clRed);
    EXPECT_EQ(as<QLabel>(window->Label121)->text(), "Skok 120 %");
    EXPECT_EQ(as<QLabel>(window->Label121)->palette().color(QPalette::Window), QColor(Qt::red));
    window->ProgressBar1->SetPosition(80);
    EXPECT_EQ(as<QProgressBar>(window->ProgressBar1)->value(), 80);
    window->Panel11->SetVisible(true);
    EXPECT_TRUE(widgetOf(window->Panel11)->isVisible());
    window->Edit1->SetBounds(200, 50, 90, 21);
    EXPECT_EQ(widgetOf(window->Edit1)->geometry(), QRect(200, 50, 90, 21));
}

TEST_F(Renderer, ACoverLiesOverItsControlAndKeepsTheClickFromIt) {
    QWidget* group = widgetOf(window->GroupBox1);
    QPoint centre = widgetOf(window->BitBtn1)->geometry().center();
    EXPECT_EQ(group->childAt(centre), widgetOf(window->BitBtn2));
    window->BitBtn1->SetEnabled(true);
    as<QPushButton>(window->BitBtn1)->click();
    EXPECT_EQ(window->calculations, 0) << "the model sees the covered button as out of reach";
    window->BitBtn2->SetVisible(false);
    EXPECT_EQ(group->childAt(centre), widgetOf(window->BitBtn1));
    as<QPushButton>(window->BitBtn1)->click();
    EXPECT_EQ(window->calculations, 1);
    EXPECT_FALSE(widgetOf(window->ComboBox5)->isVisible()) << "the calculation took the list's cover away";
    EXPECT_EQ(as<QComboBox>(window->KVS)->currentText(), "16");
}

TEST_F(Renderer, TheWindowTakesTheFormsSizeMinimumMenuAndStacking) {
    auto* b = dynamic_cast<FormBinding*>(window->view());
    ASSERT_NE(b, nullptr);
    FormWindow* w = b->window();
    EXPECT_EQ(w->clientArea()->size(), QSize(792, 534));
    EXPECT_EQ(w->minimumSize(), QSize(800 - 8, 580 - 51 + w->menuHeight()));
    ASSERT_NE(w->menuBar(), nullptr);
    QList<QAction*> bar = w->menuBar()->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), "File");
    QList<QAction*> file = bar[0]->menu()->actions();
    EXPECT_EQ(file[0]->text(), QString::fromUtf8("Otwórz\tCtrl+O"));
    EXPECT_TRUE(file[1]->isSeparator());
    EXPECT_TRUE(file[0]->shortcut().isEmpty()) << "the model runs its shortcuts itself";
    window->SetFormStyle(TFormStyle::fsStayOnTop);
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "not above other programs";
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    window->Otwrz1->SetEnabled(false);
    EXPECT_FALSE(file[0]->isEnabled());
}

TEST_F(Renderer, AFormDialogIsCentredOnTheScreenWhenShown) {
    dialog->Show();
    QWidget* w = widgetOf(dialog);
    QRect screen = w->screen()->availableGeometry();
    EXPECT_EQ(dialog->Left(), screen.x() + (screen.width() - dialog->Width()) / 2);
    EXPECT_EQ(w->pos(), QPoint(dialog->Left(), dialog->Top()));
    EXPECT_EQ(w->size(), QSize(300, 110)) << "a dialog border keeps its size";
    EXPECT_EQ(w->maximumSize(), w->minimumSize());
}

TEST_F(Renderer, AControlGoingAwayTakesItsWidget) {
    QPointer<QWidget> w = widgetOf(window->Label3);
    delete window->Label3;
    window->Label3 = nullptr;
    EXPECT_FALSE(w && w->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

TEST_F(Renderer, AControlAddedAfterTheWindowWasBuiltAppearsWhenItShowsAgain) {
    auto* late = new TLabel(window, window->GroupBox1, "LabelLate");
    late->SetCaption("Nowa etykieta");
    window->Hide();
    window->Show();
    ASSERT_NE(as<QLabel>(late), nullptr);
    EXPECT_EQ(as<QLabel>(late)->text(), "Nowa etykieta");
}

}  // namespace
}  // namespace duvo::test
