#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "common/InstallFolder.h"
#include "qt/DbControls.h"
#include "qt/OpenDisplay.h"
#include "qt/QtPlatform.h"
#include "shell/StartApplication.h"

// The program ends with a failure status when no display answers, start-up
// failed or another instance is running.
int main(int argc, char** argv) {
    std::unique_ptr<QApplication> qt = duvo::openDisplay(argc, argv);
    const std::filesystem::path install = duvo::defaultInstallFolder();
    duvo::QtPlatform platform(install);
    duvo::addDataAwareControls(platform.front());
    std::unique_ptr<duvo::TApplication> application = duvo::startApplication(platform, install);
    if (!application) {
        return EXIT_FAILURE;
    }
    application->Run();
    return EXIT_SUCCESS;
}
