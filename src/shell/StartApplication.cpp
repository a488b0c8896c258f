#include "shell/StartApplication.h"

#include <csignal>
#include <string>
#include <vector>

#include "catalogue/CatalogueFiles.h"
#include "common/FileRewrite.h"
#include "common/InstallFolder.h"
#include "shell/FirstStart.h"
#include "shell/WindowRegistry.h"
#include "shell/Wyswietlenie.h"
#include "ui/Errors.h"
#include "ui/Help.h"

namespace duvo {

namespace {

constexpr int kTitlePageMs = 2000;

std::unique_ptr<TApplication> giveUp(std::unique_ptr<TApplication> application) {
    application.reset();
    forgetWindows();
    return nullptr;
}

// Defaults that could not be put back, in one box; the start goes on.
void reportMissingDefaults(TApplication& application, const std::vector<std::string>& failures) {
    if (failures.empty()) {
        return;
    }
    std::string text;
    for (const std::string& failure : failures) {
        text += (text.empty() ? "" : "\n") + failure;
    }
    application.ShowException(InstallError(text));
}

}  // namespace

std::unique_ptr<TApplication> startApplication(Platform& platform,
                                               const std::filesystem::path& installFolder) {
    // A write past the file-size limit fails with its error, which every
    // writer reports, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    forgetWindows();
    auto application = std::make_unique<TApplication>(platform);
    application->SetTitle("DUVO 2010");
    application->SetHelpFile(helpPagePath(installFolder).string());
    try {
        reportMissingDefaults(*application, installDefaults(installFolder));
        setCurrentInstallFolder(installFolder);

        TForm2* titlePage = NewForm<TForm2>(application.get());
        titlePage->Show();
        titlePage->Update();
        createWindows(*application);
        titlePage->Update();
        platform.sleep(kTitlePageMs);
        delete titlePage;

        if (!platform.acquireInstanceLock(installFolder, kInstanceLockName)) {
            platform.messageBox("Error", "Program otwarty!", MsgButtons::Ok, MsgIcon::None);
            return giveUp(std::move(application));
        }
        // What killed rewrites of the catalogues left behind goes.
        removeStaleTemporaries(zaworyPath(installFolder));
        removeStaleTemporaries(silownikiPath(installFolder));
    } catch (const HarnessError&) {
        throw;
    } catch (const std::exception& e) {
        application->ShowException(e);
        return giveUp(std::move(application));
    }
    return application;
}

}  // namespace duvo
