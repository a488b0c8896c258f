// The program as a person starts it, with its real windows: the login window
// first, then, after "Admin" / "@mivako", the main window.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QWidget>

#include "qt/ControlBinding.h"
#include "qt/MenuBinding.h"
#include "qt/ProgramWindows.h"
#include "qt/QtFront.h"
#include "qt/QtPlatform.h"
#include "shell/Czolowka.h"
#include "shell/Haslo.h"
#include "shell/StartApplication.h"
#include "support/TempFolder.h"

namespace duvo {
namespace {

using test::widgetOf;

TEST(ShellStart, AFreshStartShowsTheLoginAndAfterTheAdminPasswordTheMainWindow) {
    test::TempFolder folder;
    const std::filesystem::path install = folder.path() / "DUVO 2010";
    QtPlatform platform(install);

    std::unique_ptr<TApplication> app = startApplication(platform, install);
    ASSERT_TRUE(app);

    bool loginShownFirst = false;
    bool mainShownAfter = false;
    bool loginHiddenAfter = false;
    bool menuPictures = false;
    QTimer::singleShot(0, [&] {
        QWidget* haslo = widgetOf(Form3->Haslo);
        QWidget* status = widgetOf(Form1->StatusBar1);
        loginShownFirst = haslo && haslo->window()->isVisible() && !(status && status->window()->isVisible());
        if (haslo) {
            QTest::keyClicks(haslo, "@mivako");
            QTest::keyClick(haslo, Qt::Key_Return);
            status = widgetOf(Form1->StatusBar1);
            mainShownAfter = status && status->window()->isVisible();
            loginHiddenAfter = !haslo->window()->isVisible();
            auto* sizing = dynamic_cast<MenuItemBinding*>(Form1->Zaworregulacyjny1->view());
            auto* close = dynamic_cast<MenuItemBinding*>(Form1->Zamknij1->view());
            menuPictures =
                sizing && close && !sizing->action()->icon().isNull() && close->action()->icon().isNull();
        }
        Form1->closeByUser();
    });
    app->Run();

    EXPECT_TRUE(loginShownFirst);
    EXPECT_TRUE(mainShownAfter);
    EXPECT_TRUE(loginHiddenAfter);
    EXPECT_TRUE(menuPictures);
    EXPECT_TRUE(app->Terminated());
}

}  // namespace
}  // namespace duvo
