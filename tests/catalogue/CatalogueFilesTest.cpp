#include "catalogue/CatalogueFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "catalogue/CatalogueLists.h"
#include "support/CatalogueFixtures.h"
#include "support/FileFaults.h"
#include "support/TempFolder.h"

namespace duvo {
namespace {

namespace fs = std::filesystem;

class CatalogueFiles : public ::testing::Test {
protected:
    fs::path file() const { return folder.path() / "Zawory.tab"; }

    // Nothing but the catalogue file may be left in the folder.
    void expectNoOtherFiles() const {
        for (const auto& item : fs::directory_iterator(folder.path())) {
            EXPECT_EQ(item.path().filename(), "Zawory.tab");
        }
    }

    test::TempFolder folder;
};

TEST(CataloguePaths, LieInTheIncludeFolderOfTheInstallFolder) {
    EXPECT_EQ(zaworyPath("/opt/DUVO 2010"), fs::path("/opt/DUVO 2010/Include/Zawory.tab"));
    EXPECT_EQ(silownikiPath("/opt/DUVO 2010"), fs::path("/opt/DUVO 2010/Include/Silowniki.tab"));
}

TEST_F(CatalogueFiles, AWriteAndARoundTripAreExactBytesWhateverTheCellsHold) {
    // Bytes that text mode would have turned or stopped at.
    ZaworyImage image = test::zaworyWith(3);
    setCellText(image[1].rows[2], ZaworColumn::przylacze,
                "a\r\nb\x1a"
                "c\xff");
    image[299].rows[49].rodzaj[19] = '\x1a';

    ASSERT_TRUE(writeCatalogue(file(), image));
    EXPECT_EQ(test::readFileBytes(file()), test::imageBytes(image));
    expectNoOtherFiles();

    ZaworyImage read = test::zaworyWith(7);
    ASSERT_EQ(readCatalogue(file(), read), ReadStatus::ok);
    EXPECT_EQ(read, image);

    SilownikiImage actuators = test::silownikiWith(2);
    fs::path other = folder.path() / "Silowniki.tab";
    ASSERT_TRUE(writeCatalogue(other, actuators));
    EXPECT_EQ(fs::file_size(other), 675'000u);
    SilownikiImage readActuators;
    ASSERT_EQ(readCatalogue(other, readActuators), ReadStatus::ok);
    EXPECT_EQ(readActuators, actuators);
}

TEST_F(CatalogueFiles, AShortFileFillsTheImageFromItsStartAndTheRestIsFree) {
    ZaworyImage stored = test::zaworyWith(3);
    // Two whole records and half of the third.
    test::writeFileBytes(file(), test::imageBytes(stored).substr(0, 12'500));

    ZaworyImage image = test::zaworyWith(10);
    testing::internal::CaptureStderr();
    ASSERT_EQ(readCatalogue(file(), image), ReadStatus::ok);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("12500 of 1500000 bytes"), std::string::npos) << err;

    EXPECT_EQ(test::imageBytes(image).substr(0, 12'500), test::imageBytes(stored).substr(0, 12'500));
    EXPECT_EQ(test::imageBytes(image).substr(12'500), std::string(1'500'000 - 12'500, '\0'));
    EXPECT_EQ(inUseCount(image), 3u);

    test::writeFileBytes(file(), "");
    ASSERT_EQ(readCatalogue(file(), image), ReadStatus::ok);
    EXPECT_EQ(image, ZaworyImage{});
}

TEST_F(CatalogueFiles, ALongerFileGivesItsFirstImageSizeBytes) {
    ZaworyImage stored = test::zaworyWith(300, 1);
    test::writeFileBytes(file(), test::imageBytes(stored) + "nadmiar");
    ZaworyImage image;
    testing::internal::CaptureStderr();
    ASSERT_EQ(readCatalogue(file(), image), ReadStatus::ok);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(image, stored);
}

TEST_F(CatalogueFiles, AFileThatCannotBeReadLeavesTheImageAsItWas) {
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
        ReadStatus status;
    };
    const Case cases[] = {
        {"missing", [](const fs::path&) {}, ReadStatus::missing},
        {"folder in its place", [](const fs::path& f) { fs::create_directory(f); }, ReadStatus::failed},
        {"link to itself", [](const fs::path& f) { fs::create_symlink(f.filename(), f); },
         ReadStatus::failed},
        {"missing Include folder", [](const fs::path&) {}, ReadStatus::missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder place;
        fs::path f = std::string(c.name) == "missing Include folder" ? place.path() / "Include" / "Zawory.tab"
                                                                     : place.path() / "Zawory.tab";
        c.make(f);
        ZaworyImage image = test::zaworyWith(4);
        ZaworyImage before = image;
        testing::internal::CaptureStderr();
        EXPECT_EQ(readCatalogue(f, image), c.status);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot open output file.\n");
        EXPECT_EQ(image, before);
    }
}

TEST_F(CatalogueFiles, AFileThatCannotBeReadForPermissionIsFailedNotMissing) {
    test::writeFileBytes(file(), test::imageBytes(test::zaworyWith(1)));
    fs::permissions(file(), fs::perms::none);
    fs::path f = file();
    int status = test::runAsOwnerOf(folder.path(), [f] {
        ZaworyImage image;
        testing::internal::CaptureStderr();
        ReadStatus status = readCatalogue(f, image);
        bool told = testing::internal::GetCapturedStderr() == "Cannot open output file.\n";
        return status == ReadStatus::failed && told && image == ZaworyImage{} ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
}

TEST_F(CatalogueFiles, ARewriteKeepsThePermissionsOfTheOldFile) {
    test::writeFileBytes(file(), "stary");
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(writeCatalogue(file(), test::zaworyWith(2)));
    EXPECT_EQ(fs::status(file()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(fs::file_size(file()), 1'500'000u);
    expectNoOtherFiles();
}

TEST_F(CatalogueFiles, AWriteThatFailsHalfWayLeavesTheOldFileByteForByte) {
    std::string old = test::imageBytes(test::zaworyWith(5));
    test::writeFileBytes(file(), old);
    ZaworyImage image = test::zaworyWith(250, 10);
    {
        // The disk fills after 100,000 bytes of the new content.
        test::FileSizeLimit limit(100'000);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(writeCatalogue(file(), image));
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("Cannot write"), std::string::npos) << err;
    }
    EXPECT_EQ(test::readFileBytes(file()), old);
    expectNoOtherFiles();

    // No old file: nothing is left behind either.
    fs::remove(file());
    {
        test::FileSizeLimit limit(100'000);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(writeCatalogue(file(), image));
        testing::internal::GetCapturedStderr();
    }
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(CatalogueFiles, AReadOnlyFileOrFolderIsNotReplaced) {
    struct Case {
        const char* name;
        fs::perms file;
        fs::perms folder;
    };
    const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write;
    const fs::perms rx = fs::perms::owner_read | fs::perms::owner_exec;
    for (const Case& c : {Case{"read-only file", fs::perms::owner_read, fs::perms::owner_all},
                          Case{"read-only folder", rw, rx}}) {
        SCOPED_TRACE(c.name);
        test::TempFolder place;
        fs::path f = place.path() / "Zawory.tab";
        std::string old = test::imageBytes(test::zaworyWith(5));
        test::writeFileBytes(f, old);
        fs::permissions(f, c.file);
        fs::permissions(place.path(), c.folder);

        int status = test::runAsOwnerOf(place.path(), [f] {
            testing::internal::CaptureStderr();
            bool written = writeCatalogue(f, test::zaworyWith(9));
            bool told = testing::internal::GetCapturedStderr() == "Cannot open output file.\n";
            return !written && told ? 0 : 1;
        });
        EXPECT_EQ(status, 0);
        fs::permissions(place.path(), fs::perms::owner_all);
        EXPECT_EQ(test::readFileBytes(f), old);
        EXPECT_EQ(std::distance(fs::directory_iterator(place.path()), fs::directory_iterator()), 1);
    }
}

TEST_F(CatalogueFiles, SomethingElseInTheFilesPlaceIsNotReplaced) {
    fs::create_directory(file());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writeCatalogue(file(), test::zaworyWith(1)));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot open output file.\n");
    EXPECT_TRUE(fs::is_directory(file()));
    expectNoOtherFiles();
}

}  // namespace
}  // namespace duvo
