#include "case_file/CaseFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/CatalogueFixtures.h"
#include "support/FileFaults.h"
#include "support/ReadRace.h"
#include "support/TempFolder.h"

namespace duvo {
namespace {

namespace fs = std::filesystem;

DoborRec recordOf(char fill) {
    DoborRec rec;
    rec.fill(fill);
    return rec;
}

std::string bytesOf(const DoborRec& rec) {
    return std::string(rec.data(), rec.size());
}

class CaseFile : public ::testing::Test {
protected:
    fs::path file() const { return folder.path() / "przypadek.txt"; }

    std::size_t filesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()));
    }

    test::TempFolder folder;
};

TEST_F(CaseFile, ARecordGoesToTheFileAsItsBytesAndComesBack) {
    DoborRec rec = recordOf('\0');
    rec[0] = '1';
    rec[334] = '\n';  // no line-ending translation either way
    rec[100] = '\r';
    ASSERT_TRUE(writeCaseFile(file(), rec));
    EXPECT_EQ(test::readFileBytes(file()), bytesOf(rec));
    EXPECT_EQ(filesInFolder(), 1u);

    // A rewrite keeps the old file's permissions.
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(writeCaseFile(file(), recordOf('x')));
    EXPECT_EQ(fs::status(file()).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    DoborRec back = recordOf('?');
    EXPECT_EQ(readCaseFile(file(), back), CaseReadStatus::ok);
    EXPECT_EQ(bytesOf(back), bytesOf(recordOf('x')));
}

// Any other size is refused, and the error stream tells the file's own size.
TEST_F(CaseFile, OnlyAFileOfExactlyOneRecordIsRead) {
    struct Case {
        const char* what;
        std::size_t bytes;
    };
    for (const Case& c : {Case{"empty", 0}, Case{"short", 200}, Case{"one byte short", 334},
                          Case{"one record", 335}, Case{"one byte long", 336}, Case{"long", 87807}}) {
        SCOPED_TRACE(c.what);
        test::writeFileBytes(file(), std::string(c.bytes, 'a'));
        DoborRec rec = recordOf('q');
        testing::internal::CaptureStderr();
        const CaseReadStatus status = readCaseFile(file(), rec);
        const std::string told = testing::internal::GetCapturedStderr();
        if (c.bytes == kDoborRecBytes) {
            EXPECT_EQ(status, CaseReadStatus::ok);
            EXPECT_EQ(told, "");
            EXPECT_EQ(bytesOf(rec), std::string(kDoborRecBytes, 'a'));
            continue;
        }
        EXPECT_EQ(status, CaseReadStatus::wrongSize);
        EXPECT_EQ(told,
                  file().string() + " holds " + std::to_string(c.bytes) + " bytes, not one case of 335.\n");
        EXPECT_EQ(bytesOf(rec), bytesOf(recordOf('q')));
    }
}

// A file that another program changes just as it is read: the error stream
// tells the size it has after the read, not the one it had before.
TEST_F(CaseFile, AFileChangedAsItIsReadIsToldWithItsSizeAfterTheRead) {
    struct Case {
        const char* what;
        std::size_t before;
        std::size_t after;
    };
    for (const Case& c : {Case{"grows", 100, 87807}, Case{"shrinks", 87807, 400}}) {
        SCOPED_TRACE(c.what);
        test::writeFileBytes(file(), std::string(c.before, 'a'));
        testing::internal::CaptureStderr();
        const std::optional<int> result = test::withFirstReadAfter(
            [&] { test::writeFileBytes(file(), std::string(c.after, 'b')); },
            [&] {
                DoborRec rec = recordOf('q');
                return readCaseFile(file(), rec) == CaseReadStatus::wrongSize ? 0 : 1;
            });
        const std::string told = testing::internal::GetCapturedStderr();
        if (!result) {
            GTEST_SKIP() << "this process cannot hold its reads";
        }
        EXPECT_EQ(*result, 0);
        EXPECT_EQ(told,
                  file().string() + " holds " + std::to_string(c.after) + " bytes, not one case of 335.\n");
    }
}

TEST_F(CaseFile, AFileThatCannotBeOpenedIsToldOnTheErrorStream) {
    fs::create_directory(folder.path() / "folder.txt");
    for (const fs::path& f : {folder.path() / "missing.txt", folder.path() / "folder.txt"}) {
        DoborRec rec = recordOf('q');
        testing::internal::CaptureStderr();
        EXPECT_EQ(readCaseFile(f, rec), CaseReadStatus::cannotOpen);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot open output file.\n");
        EXPECT_EQ(bytesOf(rec), bytesOf(recordOf('q')));
    }
}

TEST_F(CaseFile, AFailedWriteLeavesTheEarlierFileAndNoTemporaryFile) {
    ASSERT_TRUE(writeCaseFile(file(), recordOf('o')));
    {
        // The disk fills after 100 bytes of the new record.
        test::FileSizeLimit limit(100);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(writeCaseFile(file(), recordOf('n')));
        EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("Cannot write ", 0), 0u);
    }
    EXPECT_EQ(test::readFileBytes(file()), bytesOf(recordOf('o')));
    EXPECT_EQ(filesInFolder(), 1u);

    fs::create_directory(folder.path() / "folder.txt");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writeCaseFile(folder.path() / "folder.txt", recordOf('n')));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot open output file.\n");
    EXPECT_TRUE(fs::is_directory(folder.path() / "folder.txt"));
}

}  // namespace
}  // namespace duvo
