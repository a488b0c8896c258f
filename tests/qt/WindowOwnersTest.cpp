// Which window each window of the program is kept above, as the desktop is
// told it: the main window owns the others, a modal window belongs to the
// window it was opened from, a box to the window in front. The main form is a
// login window that shows the main window and hides, as the program's is.
// Stay-on-top is the program's own layer, never the desktop's.
#include <QApplication>
#include <QWindow>

#include "QtFixture.h"

namespace duvo::test {
namespace {

class WindowOwners : public ::testing::Test {
protected:
    TempFolder folder;
    QtPlatform platform{folder.path()};
    TApplication app{platform};
    TSampleDialog* login = nullptr;
    TSampleWindow* window = nullptr;
    TSampleDialog* beside = nullptr;
    TSampleDialog* dialog = nullptr;
    TSampleDialog* inner = nullptr;

    void SetUp() override {
        app.CreateForm(login);
        app.CreateForm(window);
        app.CreateForm(beside);
        app.CreateForm(dialog);
        app.CreateForm(inner);
        login->Show();
    }

    static QWindow* handleOf(const TForm* form) {
        QWidget* w = widgetOf(form);
        return w ? w->windowHandle() : nullptr;
    }
    // The window the desktop keeps the form's window above; on X11 only a
    // dialog carries its owner to the window manager.
    static void expectOwner(const TForm* form, const TForm* owner, const char* what) {
        SCOPED_TRACE(what);
        ASSERT_NE(handleOf(form), nullptr);
        EXPECT_EQ(handleOf(form)->transientParent(), owner ? handleOf(owner) : nullptr);
        if (owner) {
            EXPECT_EQ(widgetOf(form)->windowType(), Qt::Dialog);
        }
        EXPECT_FALSE(widgetOf(form)->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
};

TEST_F(WindowOwners, EachWindowIsKeptAboveTheWindowItBelongsTo) {
    expectOwner(login, nullptr, "the login window");
    window->Show();
    login->Hide();
    expectOwner(window, nullptr, "the main window, shown by the login window in its place");
    beside->SetFormStyle(TFormStyle::fsStayOnTop);
    beside->Show();
    expectOwner(beside, window, "a window opened from the menu, stay-on-top");
    whenModal([&] {
        expectOwner(dialog, beside, "a modal window opened from another window");
        whenModal([&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowHandle()->transientParent(), handleOf(dialog)) << "a box";
            box->close();
        });
        platform.messageBox("DUVO 2010", "Uwaga", MsgButtons::Ok, MsgIcon::None);
        inner->Show();
        expectOwner(inner, dialog, "a window opened beside the modal one");
        inner->Hide();
        dialog->SetModalResult(mrOk);
    });
    dialog->ShowModal();
    inner->Show();
    expectOwner(inner, window, "the same window opened again once the modal one is closed");
    inner->Hide();
    beside->Hide();
}

TEST_F(WindowOwners, AWindowLeftOpenWhenTheModalWindowBesideItClosesIsKeptAboveTheNextOne) {
    window->Show();
    login->Hide();
    whenModal([&] {
        whenModal([&] {
            inner->Show();
            expectOwner(inner, beside, "beside the inner modal window");
            beside->OK->clickByUser();
        });
        beside->ShowModal();
        expectOwner(inner, dialog, "beside the outer modal window, so that it still takes input");
        dialog->OK->clickByUser();
    });
    dialog->ShowModal();
    expectOwner(inner, window, "no modal window left");
    inner->Hide();
}

}  // namespace
}  // namespace duvo::test
