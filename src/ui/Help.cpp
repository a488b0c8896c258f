#include "ui/Help.h"

#include "common/InstallFolder.h"
#include "ui/Application.h"

namespace duvo {

namespace {

constexpr int kHelpContents = 3;

}  // namespace

std::filesystem::path helpPagePath(const std::filesystem::path& installFolder) {
    return helpFolder(installFolder) / kHelpPageName;
}

void showHelp() {
    if (Application) {
        Application->GetPlatform().showHelp(helpPagePath(currentInstallFolder()).string(), kHelpContents, 0);
    }
}

}  // namespace duvo
