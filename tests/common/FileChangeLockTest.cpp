#include "common/FileChangeLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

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

}  // namespace
}  // namespace duvo
