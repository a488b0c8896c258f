#include "shell/FirstStart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "catalogue/CatalogueFiles.h"
#include "common/InstallFolder.h"
#include "db/DefaultTables.h"
#include "shell/StartApplication.h"
#include "support/FileFaults.h"
#include "support/TempFolder.h"
#include "ui/HeadlessPlatform.h"
#include "ui/Help.h"

namespace duvo {
namespace {

namespace fs = std::filesystem;

class InstallOnFirstStart : public ::testing::Test {
protected:
    test::TempFolder temp;
    fs::path install = temp.path() / "data" / "DUVO 2010";
    HeadlessPlatform platform;
};

TEST_F(InstallOnFirstStart, CreatesTheMissingFolderWithTheDefaultsBeforeAnyWindow) {
    auto app = startApplication(platform, install);
    ASSERT_TRUE(app);

    EXPECT_EQ(currentInstallFolder(), install);
    EXPECT_EQ(fs::file_size(zaworyPath(install)), 1'500'000u);
    EXPECT_EQ(fs::file_size(silownikiPath(install)), 675'000u);
    EXPECT_TRUE(fs::is_regular_file(tablesFolder(install) / kLiquidsTable));
    EXPECT_TRUE(fs::is_regular_file(tablesFolder(install) / kValveTypesTable));
    EXPECT_TRUE(fs::is_regular_file(helpPagePath(install)));
    EXPECT_TRUE(fs::is_regular_file(helpFolder(install) / "logo.png"));
    EXPECT_TRUE(fs::is_directory(picturesFolder(install)));
    EXPECT_TRUE(fs::is_empty(picturesFolder(install)));
    // Nothing but the install folder beside it.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(install.parent_path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(InstallOnFirstStart, TheHelpPageIsInstalledAsTheProgramHoldsIt) {
    installDefaults(install);
    std::ifstream in(helpPagePath(install), std::ios::binary);
    std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(page.find("<title>DUVO 2010"), std::string::npos);
    EXPECT_NE(page.find("OBLICZ"), std::string::npos);
}

TEST_F(InstallOnFirstStart, AnExistingFolderIsLeftAsItIs) {
    fs::create_directories(install);
    std::ofstream(install / "notatka.txt") << "moje";

    installDefaults(install);

    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(install)) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(fs::exists(includeFolder(install)));
}

TEST_F(InstallOnFirstStart, AFolderThatCannotBeMadeIsReportedAndLeavesNothingBehind) {
    fs::path blocker = temp.path() / "plik";
    std::ofstream(blocker) << "x";
    fs::path impossible = blocker / "DUVO 2010";

    auto app = startApplication(platform, impossible);

    EXPECT_FALSE(app);
    ASSERT_EQ(platform.errors().size(), 1u);
    EXPECT_NE(platform.errors()[0].text.find("Nie można"), std::string::npos);
    EXPECT_FALSE(fs::exists(impossible));
}

TEST_F(InstallOnFirstStart, AFailureHalfwayLeavesNoFolderSoTheNextStartInstallsAgain) {
    {
        test::FileSizeLimit fullDisk(100'000);  // the valve catalogue does not fit
        EXPECT_THROW(installDefaults(install), InstallError);
    }
    EXPECT_FALSE(fs::exists(install));
    EXPECT_TRUE(fs::is_empty(install.parent_path()));

    installDefaults(install);
    EXPECT_EQ(fs::file_size(zaworyPath(install)), 1'500'000u);
}

}  // namespace
}  // namespace duvo
