#include "common/FolderLock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/OtherSession.h"
#include "support/TempFolder.h"

namespace duvo {
namespace {

namespace fs = std::filesystem;
using test::OtherSession;

constexpr const char* kName = "CREATE_MUTEX_TEST";

class DataFolderLock : public ::testing::Test {
protected:
    test::TempFolder temp;
    fs::path folder = temp.path() / "DUVO 2010";

    void SetUp() override { fs::create_directory(folder); }
};

TEST_F(DataFolderLock, TwoHoldersExcludeEachOtherWhateverTheSessionAndThePathThatReachesTheFolder) {
    fs::create_directory_symlink(folder, temp.path() / "shared");
    struct Case {
        const char* what;
        OtherSession::Variables variables;
        fs::path reached;
    };
    const std::vector<Case> cases = {
        {"another runtime folder and TMPDIR", OtherSession::Variables::Fresh, folder},
        {"no runtime folder, no TMPDIR", OtherSession::Variables::Unset, folder},
        {"the folder through a link", OtherSession::Variables::Fresh, temp.path() / "shared"},
        {"a relative path", OtherSession::Variables::Unset, fs::path("..") / ".." / "DUVO 2010"},
    };
    FolderLock first;
    ASSERT_TRUE(first.take(folder, kName));
    int n = 0;
    for (const Case& c : cases) {
        // The working folder is <temp>/session<n>/cwd.
        OtherSession session(temp.path() / ("session" + std::to_string(n++)), c.variables);
        FolderLock second;
        EXPECT_FALSE(second.take(c.reached, kName)) << c.what;
    }
    EXPECT_TRUE(fs::is_regular_file(folder / ".CREATE_MUTEX_TEST.lock"));
    EXPECT_TRUE(FolderLock().take(temp.path(), kName)) << "another folder has a lock of its own";
}

TEST_F(DataFolderLock, ALockGoesWithItsHolderAndATakeLetsGoOfTheOneBefore) {
    FolderLock other;
    {
        FolderLock first;
        ASSERT_TRUE(first.take(folder, kName));
        EXPECT_FALSE(other.take(folder, kName));
    }
    EXPECT_TRUE(other.take(folder, kName)) << "the file left behind is free";

    FolderLock restarted;
    EXPECT_FALSE(restarted.take(folder, kName));
    ASSERT_TRUE(other.take(folder, kName)) << "the holder takes its own folder again";
    ASSERT_TRUE(other.take(temp.path(), kName));
    EXPECT_TRUE(restarted.take(folder, kName)) << "a take let go of the lock before";
}

TEST_F(DataFolderLock, ALockThatCannotBeTakenIsAnErrorThatSaysWhyAndFollowsNoLink) {
    const fs::path lockFile = folder / ".CREATE_MUTEX_TEST.lock";
    const fs::path elsewhere = temp.path() / "elsewhere.lock";
    struct Case {
        const char* what;
        std::function<void()> arrange;
        fs::path folder;
        std::string cause;
    };
    const std::vector<Case> cases = {
        {"a link to no file", [&] { fs::create_symlink(elsewhere, lockFile); }, folder,
         "plik blokady \".CREATE_MUTEX_TEST.lock\" jest dowiązaniem symbolicznym"},
        {"a link to a file",
         [&] {
             std::ofstream(elsewhere) << "x";
             fs::create_symlink(elsewhere, lockFile);
         },
         folder, "plik blokady \".CREATE_MUTEX_TEST.lock\" jest dowiązaniem symbolicznym"},
        {"a folder in its place", [&] { fs::create_directory(lockFile); }, folder,
         "w miejscu pliku blokady \".CREATE_MUTEX_TEST.lock\" jest folder"},
        {"no data folder", [] {}, temp.path() / "missing", "folder nie istnieje"},
        {"a file for the data folder", [&] { std::ofstream(temp.path() / "file") << "x"; },
         temp.path() / "file", "to nie jest folder"},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder);
        fs::create_directory(folder);
        fs::remove(elsewhere);
        c.arrange();
        const bool linkedFileBefore = fs::exists(elsewhere);
        FolderLock lock;
        try {
            lock.take(c.folder, kName);
            ADD_FAILURE() << c.what << ": taken";
        } catch (const FolderLockError& e) {
            EXPECT_EQ(e.what(),
                      "Nie można zablokować folderu programu \"" + c.folder.string() + "\": " + c.cause)
                << c.what;
        }
        if (fs::is_symlink(lockFile)) {
            EXPECT_EQ(fs::read_symlink(lockFile), elsewhere) << c.what << ": the link stays";
        }
        EXPECT_EQ(fs::exists(elsewhere), linkedFileBefore)
            << c.what << ": no file is made where the link points";
        if (linkedFileBefore) {
            FileDescriptor target(::open(elsewhere.c_str(), O_RDONLY | O_CLOEXEC));
            EXPECT_EQ(::flock(target.get(), LOCK_EX | LOCK_NB), 0)
                << c.what << ": the file the link names is free";
        }
    }
}

}  // namespace
}  // namespace duvo
