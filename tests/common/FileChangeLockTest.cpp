#include "common/FileChangeLock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "support/CatalogueFixtures.h"
#include "support/FileFaults.h"
#include "support/TempFolder.h"

namespace duvo {
namespace {

namespace fs = std::filesystem;

// Two people share a catalogue folder; the lock file that one of them left
// (a change killed while it held it) is readable only for the other.
TEST(FileChangeLock, ALockFileThatAnotherUserLeftIsTakenAndGoesWithTheLock) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can leave a file of another user";
    }
    test::TempFolder folder;
    ASSERT_EQ(test::runAsOwnerOf(folder.path(), [] { return 0; }), 0);
    const fs::path lockFile = folder.path() / ".Zawory.tab.lock";
    test::writeFileBytes(lockFile, "");
    fs::permissions(lockFile, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::others_read);

    EXPECT_EQ(test::runAsNobody([&] {
                  FileChangeLock lock(folder.path() / "Zawory.tab");
                  return lock.held() ? 0 : 1;
              }),
              0);
    EXPECT_FALSE(fs::exists(lockFile));
}

// The lock file that a change killed while it held the lock left is readable
// for the other people who share the folder, whatever the mask of the one who
// made it.
TEST(FileChangeLock, ALockFileLeftUnderAStrictMaskIsTakenByAnotherUser) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can leave a file of another user";
    }
    test::TempFolder folder;
    fs::permissions(folder.path(), fs::perms::all);
    const fs::path catalogue = folder.path() / "Zawory.tab";
    const pid_t killed = ::fork();
    ASSERT_GE(killed, 0);
    if (killed == 0) {
        ::umask(077);
        FileChangeLock lock(catalogue);
        ::_exit(lock.held() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(fs::exists(folder.path() / ".Zawory.tab.lock"));

    EXPECT_EQ(test::runAsNobody([&] {
                  FileChangeLock lock(catalogue);
                  return lock.held() ? 0 : 1;
              }),
              0);
    EXPECT_FALSE(fs::exists(folder.path() / ".Zawory.tab.lock"));
}

// Another user left something that is no file in the lock file's place: the
// lock is refused at once and the thing stays as it is. The test holds the
// FIFO open for writing, so that an open that waits for a writer cannot hang
// it.
TEST(FileChangeLock, ALockPathThatHoldsNoFileIsRefusedAndStays) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can leave a lock path of another user";
    }
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        fs::file_type type;
    };
    const Case cases[] = {
        {"a link", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "cel", p); },
         fs::file_type::symlink},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, fs::file_type::directory},
        {"a FIFO that the user may only read",
         [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, fs::file_type::fifo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        ASSERT_EQ(test::runAsOwnerOf(folder.path(), [] { return 0; }), 0);
        const fs::path lockFile = folder.path() / ".Zawory.tab.lock";
        c.make(lockFile);
        int writer = c.type == fs::file_type::fifo ? ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC) : -1;

        EXPECT_EQ(test::runAsNobody([&] {
                      FileChangeLock lock(folder.path() / "Zawory.tab");
                      return lock.held() ? 1 : 0;
                  }),
                  0);
        EXPECT_EQ(fs::symlink_status(lockFile).type(), c.type);
        if (writer >= 0) {
            ::close(writer);
        }
    }
}

}  // namespace
}  // namespace duvo
