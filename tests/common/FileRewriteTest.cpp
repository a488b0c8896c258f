#include "common/FileRewrite.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "support/CatalogueFixtures.h"
#include "support/FileFaults.h"
#include "support/TempFolder.h"

namespace duvo {
namespace {

namespace fs = std::filesystem;

class FileRewrite : public ::testing::Test {
protected:
    fs::path file() const { return folder.path() / "Zawory.tab"; }

    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& item : fs::directory_iterator(folder.path())) {
            out.insert(item.path().filename().string());
        }
        return out;
    }

    // A rewrite of the file whose process is killed after 100,000 of its bytes,
    // on a file system that keeps no unnamed files.
    void killRewrite(const fs::path& target) {
        std::string content(300'000, 'n');
        ASSERT_TRUE(test::killedWhileWriting(
            100'000, [&] { rewriteFile(target, content.data(), content.size()); },
            test::UnnamedFiles::Refused));
    }

    // The temporary files that rewrites left in the folder.
    std::set<std::string> leftovers() const {
        std::set<std::string> out;
        for (const std::string& name : names()) {
            if (name.ends_with(".tmp")) {
                out.insert(name);
            }
        }
        return out;
    }

    test::TempFolder folder;
};

// On this machine's file systems and on one that keeps no unnamed files, a
// rewrite leaves the new bytes under the file's name with the old file's
// permissions, and no other file.
TEST_F(FileRewrite, BothKindsOfTemporaryFileGiveTheSameFile) {
    struct Case {
        const char* name;
        bool unnamedRefused;
        bool existed;
    };
    const Case cases[] = {
        {"unnamed, over an old file", false, true},
        {"unnamed, a new file", false, false},
        {"named, over an old file", true, true},
        {"named, a new file", true, false},
    };
    const std::string content = "nowa zawartość\r\n" + std::string(70'000, 'k');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file());
        if (c.existed) {
            test::writeFileBytes(file(), "stary");
            fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        }
        auto rewrite = [&] { return rewriteFile(file(), content.data(), content.size()) ? 0 : 1; };
        ASSERT_EQ(c.unnamedRefused ? test::withUnnamedFilesRefused(rewrite) : rewrite(), 0);
        EXPECT_EQ(test::readFileBytes(file()), content);
        EXPECT_EQ(names(), std::set<std::string>{"Zawory.tab"});
        if (c.existed) {
            EXPECT_EQ(fs::status(file()).permissions(),
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        }
    }
}

TEST_F(FileRewrite, ARewriteKilledWhileItsFileHasNoNameLeavesNothingBehind) {
    int probe = ::open(folder.path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (probe < 0) {
        GTEST_SKIP() << "the file system of " << folder.path() << " keeps no unnamed files";
    }
    ::close(probe);
    test::writeFileBytes(file(), "stary");
    std::string content(300'000, 'n');
    ASSERT_TRUE(test::killedWhileWriting(
        100'000, [&] { rewriteFile(file(), content.data(), content.size()); },
        test::UnnamedFiles::AsTheFileSystemDoes));
    EXPECT_EQ(names(), std::set<std::string>{"Zawory.tab"});
    EXPECT_EQ(test::readFileBytes(file()), "stary");
}

TEST_F(FileRewrite, AKilledRewriteLeavesTheOldFileAndTheNextRewriteClearsItsLeftover) {
    test::writeFileBytes(file(), "stary");
    killRewrite(file());
    ASSERT_EQ(leftovers().size(), 1u) << "the rewrite was killed halfway";
    EXPECT_EQ(fs::file_size(folder.path() / *leftovers().begin()), 100'000u);
    EXPECT_EQ(test::readFileBytes(file()), "stary");

    ASSERT_TRUE(rewriteFile(file(), "nowy", 4));
    EXPECT_EQ(test::readFileBytes(file()), "nowy");
    EXPECT_EQ(names(), std::set<std::string>{"Zawory.tab"});
}

TEST_F(FileRewrite, OnlyLeftoversThatNoRewriteHoldsGoAndNoOtherFile) {
    test::writeFileBytes(file(), "katalog");
    killRewrite(file());
    std::string killed = *leftovers().begin();
    killRewrite(folder.path() / "Silowniki.tab");

    // A rewrite that runs in another process holds its temporary file.
    const std::string running = ".Zawory.tab.999999.0.tmp";
    test::writeFileBytes(folder.path() / running, "w toku");
    int held = ::open((folder.path() / running).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    // Look-alikes that no rewrite of this file makes.
    test::writeFileBytes(folder.path() / "cel.txt", "nie ruszać");
    for (const char* name : {".Zawory.tab.12.tmp", ".Zawory.tab.1.2.tmp.bak", "Zawory.tab.1.2.tmp",
                             ".Zawory.tab.a.2.tmp", ".Zawory.tab..tmp", "notatki.txt"}) {
        test::writeFileBytes(folder.path() / name, "x");
    }
    fs::create_directory(folder.path() / ".Zawory.tab.3.4.tmp");
    fs::create_symlink("cel.txt", folder.path() / ".Zawory.tab.5.6.tmp");

    std::set<std::string> before = names();
    removeStaleTemporaries(file());
    std::set<std::string> expected = before;
    expected.erase(killed);
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(test::readFileBytes(folder.path() / "cel.txt"), "nie ruszać");
    EXPECT_EQ(test::readFileBytes(file()), "katalog");

    // Once its writer is gone, the running rewrite's file is a leftover too.
    ::close(held);
    removeStaleTemporaries(file());
    expected.erase(running);
    EXPECT_EQ(names(), expected);
}

}  // namespace
}  // namespace duvo
