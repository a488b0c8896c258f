#include "shell/FirstStart.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

// A first start killed halfway leaves its staging folder; the next start
// removes those no running start holds, and nothing else beside them.
TEST_F(InstallOnFirstStart, StagingFoldersOfKilledStartsAreRemoved) {
    const fs::path parent = install.parent_path();
    fs::create_directories(parent);
    const auto folder = [&](const std::string& name) {
        fs::create_directories(parent / name / "Include");
        std::ofstream(parent / name / "Include" / "Zawory.tab") << "half written";
        return parent / name;
    };
    const fs::path killed = folder("DUVO 2010.install-4242");
    const fs::path held = folder("DUVO 2010.install-4343");
    const fs::path notOurs = folder("DUVO 2010.install-old");
    const fs::path otherInstall = folder("Inny program.install-4242");
    const int holder = ::open(held.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);

    installDefaults(install);
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(held / "Include" / "Zawory.tab"));
    EXPECT_TRUE(fs::exists(notOurs / "Include" / "Zawory.tab"));
    EXPECT_TRUE(fs::exists(otherInstall / "Include" / "Zawory.tab"));
    EXPECT_EQ(fs::file_size(zaworyPath(install)), 1'500'000u);

    // An installed program removes them at its next start as well.
    ::close(holder);
    installDefaults(install);
    EXPECT_FALSE(fs::exists(held));
    EXPECT_TRUE(fs::exists(notOurs));
}

}  // namespace
}  // namespace duvo
