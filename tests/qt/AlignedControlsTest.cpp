// The program's windows on screen when a person resizes or maximises them:
// every aligned control follows its parent (a control aligned to the top
// widens with it, one aligned to the client area takes all it grows by), in
// the model and on screen, and the sizing window's pages fill its page
// control whichever page shows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTabWidget>
#include <QWidget>
#include <map>

#include "common/InstallFolder.h"
#include "qt/FormBinding.h"
#include "qt/ProgramWindows.h"
#include "qt/QtFront.h"
#include "qt/QtPlatform.h"
#include "shell/Czolowka.h"
#include "shell/FirstStart.h"
#include "shell/WindowRegistry.h"
#include "sizing_form/Dobor_zaworu.h"
#include "support/TempFolder.h"
#include "ui/Application.h"
#include "ui/PageControl.h"

namespace duvo {
namespace {

QRect boundsOf(const TControl* c) {
    return QRect(c->Left(), c->Top(), c->Width(), c->Height());
}

using test::widgetOf;

// Where alignment puts a control once its parent's client area grew by d.
QRect alignedAfter(QRect before, TAlign align, QSize d) {
    switch (align) {
        case TAlign::alTop:
            return before.adjusted(0, 0, d.width(), 0);
        case TAlign::alBottom:
            return before.translated(0, d.height()).adjusted(0, 0, d.width(), 0);
        case TAlign::alLeft:
            return before.adjusted(0, 0, 0, d.height());
        case TAlign::alRight:
            return before.translated(d.width(), 0).adjusted(0, 0, 0, d.height());
        default:
            return before.adjusted(0, 0, d.width(), d.height());
    }
}

// The client sizes of a window and every container in it.
class Layout {
public:
    explicit Layout(TForm& form) { take(form); }

    QSize client(const TWinControl* c) const { return clients_.at(c); }
    QRect bounds(const TControl* c) const { return bounds_.at(c); }
    const std::map<const TControl*, QRect>& all() const { return bounds_; }

private:
    void take(TWinControl& w) {
        clients_[&w] = QSize(w.ClientWidth(), w.ClientHeight());
        for (TControl* c : w.controls()) {
            bounds_[c] = boundsOf(c);
            if (auto* inner = dynamic_cast<TWinControl*>(c)) {
                take(*inner);
            }
        }
    }

    std::map<const TWinControl*, QSize> clients_;
    std::map<const TControl*, QRect> bounds_;
};

class AlignedControls : public ::testing::Test {
protected:
    test::TempFolder folder;
    std::filesystem::path install = folder.path() / "DUVO 2010";
    QtPlatform platform{install};
    TApplication app{platform};

    void SetUp() override {
        forgetWindows();
        installDefaults(install);
        setCurrentInstallFolder(install);
        createWindows(app);
    }
    void TearDown() override {
        forgetWindows();
        setCurrentInstallFolder(defaultInstallFolder());
    }

    static FormWindow* windowOf(TForm* f) { return dynamic_cast<FormBinding*>(f->view())->window(); }

    // Every aligned control of the window moved and grew with its parent, and
    // shows where the model has it.
    static void expectAligned(TForm& form, const Layout& before) {
        Layout after(form);
        for (const auto& [c, was] : before.all()) {
            if (c->Align() == TAlign::alNone || !c->Visible()) {
                continue;
            }
            const TWinControl* parent = c->Parent();
            QSize grown = after.client(parent) - before.client(parent);
            EXPECT_EQ(after.bounds(c), alignedAfter(was, c->Align(), grown))
                << form.Name() << "." << c->Name();
            // The page control lays out its pages on screen itself.
            if (!dynamic_cast<const TTabSheet*>(c)) {
                EXPECT_EQ(widgetOf(c)->geometry(), after.bounds(c)) << form.Name() << "." << c->Name();
            }
        }
    }
};

TEST_F(AlignedControls, EverySizeableWindowKeepsItsAlignedControlsAlignedWhenAPersonResizesIt) {
    int checked = 0;
    for (TForm* f : app.forms()) {
        TFormBorderStyle border = f->BorderStyle();
        bool sizeable = border == TFormBorderStyle::bsSizeable || border == TFormBorderStyle::bsSizeToolWin;
        bool aligned = false;
        Layout designed(*f);
        for (const auto& [c, bounds] : designed.all()) {
            aligned = aligned || c->Align() != TAlign::alNone;
        }
        if (!sizeable || !aligned) {
            continue;
        }
        SCOPED_TRACE(f->Name());
        f->Show();
        Layout before(*f);
        FormWindow* w = windowOf(f);
        w->resize(w->size() + QSize(150, 100));
        QCoreApplication::processEvents();
        EXPECT_EQ(Layout(*f).client(f) - before.client(f), QSize(150, 100));
        expectAligned(*f, before);
        f->Hide();
        ++checked;
    }
    EXPECT_GE(checked, 4) << "the sizing window, the two table windows and the catalogue windows";
}

TEST_F(AlignedControls, TheMainWindowShownMaximisedFillsTheScreenWithItsParts) {
    Layout designed(*Form1);
    Form1->Show();
    QCoreApplication::processEvents();
    FormWindow* w = windowOf(Form1);
    EXPECT_TRUE(w->isMaximized());
    EXPECT_GT(Form1->ClientWidth(), designed.client(Form1).width());
    EXPECT_EQ(Form1->ClientWidth(), w->clientArea()->width());
    EXPECT_EQ(Form1->ClientHeight(), w->clientArea()->height());
    expectAligned(*Form1, designed);
}

TEST_F(AlignedControls, TheSizingWindowsPagesFillItWhicheverShowsAndHoweverItIsSized) {
    TForm4& f = *Form4;
    f.Show();
    auto* tabs = qobject_cast<QTabWidget*>(widgetOf(f.PageControl1));
    ASSERT_NE(tabs, nullptr);
    FormWindow* w = windowOf(&f);
    const QSize page = widgetOf(f.TabSheet1)->size();

    Layout before(f);
    w->resize(w->size() + QSize(240, 180));
    QCoreApplication::processEvents();
    expectAligned(f, before);
    EXPECT_EQ(widgetOf(f.PageControl1)->geometry(), QRect(QPoint(), w->clientArea()->size()));
    EXPECT_EQ(widgetOf(f.TabSheet1)->size(), page + QSize(240, 180));
    f.PageControl1->pickTab(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(tabs->currentWidget(), widgetOf(f.TabSheet3));
    EXPECT_EQ(widgetOf(f.TabSheet3)->size(), page + QSize(240, 180));

    // Maximised by the person (as a window manager's menu may) and back.
    Layout normal(f);
    w->showMaximized();
    QCoreApplication::processEvents();
    expectAligned(f, normal);
    EXPECT_EQ(widgetOf(f.TabSheet3)->size(),
              page + QSize(240, 180) + (Layout(f).client(&f) - normal.client(&f)));
    w->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(Layout(f).client(&f), normal.client(&f));
    f.PageControl1->pickTab(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(widgetOf(f.TabSheet1)->size(), page + QSize(240, 180));
}

}  // namespace
}  // namespace duvo
