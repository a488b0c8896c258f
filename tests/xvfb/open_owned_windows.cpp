// The real program's windows on whatever platform Qt chooses (the Wayland
// test runs it under a compositor, where no input can be sent from outside):
// logs in as Admin, opens the sizing window from the main menu and from it the
// valve-type window modally, closes that and ends. The test reads from the
// platform's own log which window each one was given as its parent.
#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "common/InstallFolder.h"
#include "qt/DbControls.h"
#include "qt/OpenDisplay.h"
#include "qt/QtFront.h"
#include "qt/QtPlatform.h"
#include "reference_tables/Vorlan8u.h"
#include "shell/Czolowka.h"
#include "shell/Haslo.h"
#include "shell/StartApplication.h"
#include "sizing_form/Dobor_zaworu.h"
#include "ui/Application.h"

namespace {

constexpr int kSettleMs = 1500;

// Runs the steps one after the other, each once the windows of the one before
// have had time to come up.
void runSteps(duvo::QtPlatform& platform, std::vector<std::function<void()>> steps, std::size_t next = 0) {
    if (next == steps.size()) {
        return;
    }
    QTimer::singleShot(kSettleMs, [&platform, steps = std::move(steps), next]() mutable {
        std::function<void()> step = steps[next];
        // A modal step runs its loop inside the call: the next step is timed first.
        runSteps(platform, std::move(steps), next + 1);
        platform.front().run(step);
    });
}

}  // namespace

int main(int argc, char** argv) {
    using namespace duvo;
    std::unique_ptr<QApplication> qt = openDisplay(argc, argv);
    const std::filesystem::path install = defaultInstallFolder();
    QtPlatform platform(install);
    addDataAwareControls(platform.front());
    std::unique_ptr<TApplication> application = startApplication(platform, install);
    if (!application) {
        return EXIT_FAILURE;
    }
    runSteps(platform, {
                           [] {
                               Form3->Uzytkownik->pick(0);
                               Form3->Haslo->typeText("@mivako");
                               Form3->BitBtn1->clickByUser();
                           },
                           [] { Form1->Zaworregulacyjny1->clickByUser(); },
                           [] { Form4->LMDSpeedButton1->clickByUser(); },
                           [] { Form8->Close(); },
                           [] { Form1->Close(); },
                       });
    application->Run();
    return EXIT_SUCCESS;
}
