// The window around a form: its frame's buttons and resizing follow the
// border style and icons, and a maximised form fills the screen's free area
// with or without a window manager.
#include <qpa/qwindowsysteminterface.h>
#include <QScreen>
#include <utility>

#include "QtFixture.h"
#include "qt/FormBinding.h"

namespace duvo::test {
namespace {

class WindowFrame : public QtApp {
protected:
    TForm* plainForm(TFormBorderStyle border, TBorderIcons icons) {
        auto* f = new TForm(&app, "PlainForm");
        f->SetBorderStyle(border);
        f->SetBorderIcons(icons);
        f->SetClientSize(320, 200);
        return f;
    }
    static FormWindow* windowOf(TForm* f) { return dynamic_cast<FormBinding*>(f->view())->window(); }
    static QRect boundsOf(const TForm* f) { return QRect(f->Left(), f->Top(), f->Width(), f->Height()); }

    // A sizeable form shown normal, whose window manager's reports follow.
    TForm* shownSizeable() {
        TForm* f = plainForm(TFormBorderStyle::bsSizeable, {true, true, true, false});
        f->SetBounds(40, 30, f->Width(), f->Height());
        f->Show();
        QCoreApplication::processEvents();
        return f;
    }
    // The window manager reports the window's state, then its geometry.
    static void report(TForm* f, Qt::WindowState state, QRect geometry) {
        QWindow* window = windowOf(f)->windowHandle();
        QWindowSystemInterface::handleWindowStateChanged(window, state);
        QWindowSystemInterface::handleGeometryChange(window, geometry);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    // The screen's free area less the window's frame.
    static QRect framedArea(TForm* f) {
        FormWindow* w = windowOf(f);
        return w->screen()->availableGeometry() - w->windowHandle()->frameMargins();
    }
};

TEST_F(WindowFrame, ButtonsAndResizingFollowTheBorderStyleAndIcons) {
    using B = TFormBorderStyle;
    struct Case {
        B border;
        TBorderIcons icons;
        bool minimize, maximize, close, resizable;
        Qt::WindowType type;
    };
    const Case cases[] = {
        {B::bsSizeable, {true, true, true, false}, true, true, true, true, Qt::Window},
        {B::bsSizeable, {true, true, false, false}, true, false, true, true, Qt::Window},
        {B::bsSingle, {true, false, true, false}, false, true, true, false, Qt::Window},
        {B::bsSingle, {false, true, true, false}, false, false, false, false, Qt::Window},
        {B::bsDialog, {true, true, true, false}, false, false, true, false, Qt::Dialog},
        {B::bsToolWindow, {true, true, true, false}, false, false, true, false, Qt::Tool},
        {B::bsSizeToolWin, {true, true, true, false}, false, false, true, true, Qt::Tool},
        {B::bsNone, {true, true, true, false}, false, false, false, false, Qt::Window},
    };
    for (const Case& c : cases) {
        TForm* f = plainForm(c.border, c.icons);
        f->Show();
        FormWindow* w = windowOf(f);
        Qt::WindowFlags flags = w->windowFlags();
        std::string name = std::to_string(static_cast<int>(c.border)) + " " +
                           std::to_string(c.icons.SystemMenu) + std::to_string(c.icons.Minimize) +
                           std::to_string(c.icons.Maximize);
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimize) << name;
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.maximize) << name;
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.close) << name;
        EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), c.border == B::bsNone) << name;
        EXPECT_EQ(w->windowType(), c.type) << name;
        EXPECT_EQ(w->minimumSize() != w->maximumSize(), c.resizable) << name;
        EXPECT_EQ(w->clientArea()->size(), QSize(320, 200)) << name;
        f->Hide();
    }
}

TEST_F(WindowFrame, AMaximisedFormFillsTheScreensFreeAreaAndComesBackToItsSize) {
    TForm* f = plainForm(TFormBorderStyle::bsSingle, {true, false, true, false});
    f->SetBounds(40, 30, f->Width(), f->Height());
    QRect normal(f->Left(), f->Top(), f->Width(), f->Height());
    f->SetWindowState(TWindowState::wsMaximized);
    f->Show();
    FormWindow* w = windowOf(f);
    QRect area = w->screen()->availableGeometry();
    EXPECT_EQ(w->pos(), area.topLeft()) << "at once, with no window manager to do it";
    EXPECT_EQ(w->size(), area.size());
    EXPECT_TRUE(w->isMaximized());
    EXPECT_EQ(f->ClientWidth(), area.width()) << "the form lays itself out at the size it got";
    EXPECT_EQ(f->ClientHeight(), w->clientArea()->height());

    f->SetWindowState(TWindowState::wsNormal);
    EXPECT_FALSE(w->isMaximized());
    EXPECT_EQ(QRect(f->Left(), f->Top(), f->Width(), f->Height()), normal);
    EXPECT_EQ(w->size(), QSize(320, 200)) << "a single border keeps its size again";
    EXPECT_EQ(w->minimumSize(), w->maximumSize());

    f->SetWindowState(TWindowState::wsMinimized);
    EXPECT_TRUE(w->isMinimized()) << "a state set from code reaches the shown window";
}

TEST_F(WindowFrame, APersonsMaximiseAndRestoreReachTheForm) {
    TForm* f = plainForm(TFormBorderStyle::bsSizeable, {true, true, true, false});
    f->Show();
    QRect normal(f->Left(), f->Top(), f->Width(), f->Height());
    FormWindow* w = windowOf(f);
    w->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(f->WindowState(), TWindowState::wsMaximized);
    EXPECT_EQ(f->ClientWidth(), w->clientArea()->width());
    EXPECT_GT(f->Width(), normal.width());
    w->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(f->WindowState(), TWindowState::wsNormal);
    EXPECT_EQ(QRect(f->Left(), f->Top(), f->Width(), f->Height()), normal);
}

// Mutter, maximising a window, reports it as normal for a moment; the size it
// gave it maximised first can be one from before its frame was counted.
TEST_F(WindowFrame, AReportOfNormalWhileTheWindowStillFillsTheScreenWaitsForAnotherSize) {
    TForm* f = shownSizeable();
    const QRect normal = boundsOf(f);
    FormWindow* w = windowOf(f);
    const QRect area = w->screen()->availableGeometry();
    const QRect framed = framedArea(f);

    report(f, Qt::WindowMaximized, area);
    // The normal report's place may lag behind the frame.
    const std::pair<Qt::WindowState, QRect> reports[] = {{Qt::WindowMaximized, framed},
                                                         {Qt::WindowNoState, framed.translated(0, -30)},
                                                         {Qt::WindowNoState, framed},
                                                         {Qt::WindowMaximized, framed}};
    for (const auto& [state, geometry] : reports) {
        report(f, state, geometry);
        EXPECT_EQ(f->WindowState(), TWindowState::wsMaximized) << state << " at " << geometry.y();
        EXPECT_EQ(f->ClientWidth(), framed.width()) << "not laid out at the normal size";
        EXPECT_EQ(w->size(), framed.size());
    }

    // The person's restore: normal at another size.
    report(f, Qt::WindowNoState, QRect(area.topLeft() + QPoint(50, 50), QSize(500, 400)));
    EXPECT_EQ(f->WindowState(), TWindowState::wsNormal);
    EXPECT_EQ(boundsOf(f), normal) << "the bounds from before";
}

// A window a person sized to fill the screen is restored to that size: its
// frame fills the screen as when mutter reports it normal for a moment.
TEST_F(WindowFrame, AWindowSizedToFillTheScreenIsRestoredAtThatSize) {
    TForm* f = shownSizeable();
    FormWindow* w = windowOf(f);
    const QRect area = w->screen()->availableGeometry();
    const QRect framed = framedArea(f);

    report(f, Qt::WindowNoState, framed);
    const QRect filling = boundsOf(f);
    // Maximised and restored by the window manager, at the same size each time.
    for (int cycle = 0; cycle < 2; ++cycle) {
        report(f, Qt::WindowMaximized, framed);
        EXPECT_EQ(f->WindowState(), TWindowState::wsMaximized) << cycle;
        report(f, Qt::WindowNoState, framed);
        EXPECT_EQ(f->WindowState(), TWindowState::wsNormal) << cycle;
        EXPECT_EQ(boundsOf(f), filling) << cycle;
    }

    // Then made smaller by the person: it keeps that size.
    const QRect smaller(area.topLeft() + QPoint(50, 50), QSize(500, 400));
    report(f, Qt::WindowNoState, smaller);
    EXPECT_EQ(w->size(), smaller.size());
    EXPECT_EQ(f->ClientWidth(), 500);
    EXPECT_EQ(f->WindowState(), TWindowState::wsNormal);
}

// The size a window had maximised before the program restored it is not the
// one a person's later maximise brings: mutter's first size (from before its
// frame was counted) and its report of normal at that size still wait.
TEST_F(WindowFrame, APersonsMaximiseAfterTheProgramsRestoreWaitsOutAReportOfNormal) {
    // How the window came to be normal before the person maximises it.
    enum class Before { NeverMaximised, MaximisedByTheProgram, MaximisedByThePerson };
    for (Before before :
         {Before::NeverMaximised, Before::MaximisedByTheProgram, Before::MaximisedByThePerson}) {
        const int name = static_cast<int>(before);
        TForm* f = shownSizeable();
        const QRect normal = boundsOf(f);
        FormWindow* w = windowOf(f);
        const QRect shown = w->geometry();
        const QRect area = w->screen()->availableGeometry();
        const QRect framed = framedArea(f);
        if (before == Before::MaximisedByTheProgram) {
            f->SetWindowState(TWindowState::wsMaximized);
        }
        if (before != Before::NeverMaximised) {
            report(f, Qt::WindowMaximized, framed);
            f->SetWindowState(TWindowState::wsNormal);
            // The window manager's restore to the window's own size.
            QCoreApplication::processEvents();
            report(f, Qt::WindowNoState, shown);
        }
        ASSERT_EQ(boundsOf(f), normal) << name;

        report(f, Qt::WindowMaximized, area);
        report(f, Qt::WindowNoState, area);
        EXPECT_EQ(f->WindowState(), TWindowState::wsMaximized) << name;
        report(f, Qt::WindowMaximized, framed);
        EXPECT_EQ(w->size(), framed.size()) << name;
        report(f, Qt::WindowNoState, QRect(area.topLeft() + QPoint(50, 50), QSize(500, 400)));
        EXPECT_EQ(f->WindowState(), TWindowState::wsNormal) << name;
        f->Hide();
    }
}

}  // namespace
}  // namespace duvo::test
