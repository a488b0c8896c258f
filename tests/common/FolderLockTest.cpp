#include "common/FolderLock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/FileFaults.h"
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

// What a start meets when it takes the folder's lock twice in a child process
// that `inChild` runs, a line for each take: "taken", "busy" or the error's
// message.
std::string takenTwice(const fs::path& folder,
                       const std::function<int(const std::function<int()>&)>& inChild) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return "no pipe";
    }
    FileDescriptor reader(ends[0]);
    std::optional<FileDescriptor> writer(std::in_place, ends[1]);
    const int status = inChild([&] {
        // A start that hangs on the lock file ends.
        ::alarm(60);
        std::string outcome;
        FolderLock first;
        FolderLock second;
        for (FolderLock* lock : {&first, &second}) {
            try {
                outcome += lock->take(folder, kName) ? "taken\n" : "busy\n";
            } catch (const FolderLockError& e) {
                outcome += std::string(e.what()) + "\n";
            }
        }
        return ::write(writer->get(), outcome.data(), outcome.size()) == static_cast<ssize_t>(outcome.size())
                   ? 0
                   : 1;
    });
    writer.reset();
    if (status != 0) {
        return "the start ended with " + std::to_string(status);
    }
    std::string outcome;
    char buffer[512];
    for (ssize_t n; (n = ::read(reader.get(), buffer, sizeof buffer)) > 0;) {
        outcome.append(buffer, static_cast<std::size_t>(n));
    }
    return outcome;
}

// A start under "sudo -E" leaves a lock file that root owns and the user may
// only read; the user's later starts still lock the folder with it.
TEST_F(DataFolderLock, ALockFileThatTheUserMayOnlyReadStillLocksTheFolder) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to leave a lock file that another user may not write";
    }
    const fs::path lockFile = folder / ".CREATE_MUTEX_TEST.lock";
    const std::string refused = "Nie można zablokować folderu programu \"" + folder.string() +
                                "\": brak uprawnień do pliku blokady \".CREATE_MUTEX_TEST.lock\"\n";
    auto rootsFile = [&](fs::perms mode) {
        return [&, mode] {
            std::ofstream(lockFile).flush();
            fs::permissions(lockFile, mode);
        };
    };
    const fs::perms readable =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool heldByRoot;
        std::string outcome;
    };
    const std::vector<Case> cases = {
        {"a lock file that root may write and others read", rootsFile(readable), false, "taken\nbusy\n"},
        {"the same while a start as root holds it", rootsFile(readable), true, "busy\nbusy\n"},
        {"a FIFO of root's in its place", [&] { ::mkfifo(lockFile.c_str(), 0644); }, false, "taken\nbusy\n"},
        {"a lock file that only root may read", rootsFile(fs::perms::owner_read | fs::perms::owner_write),
         false, refused + refused},
        {"no lock file in a folder of root's", [&] { ASSERT_EQ(::lchown(folder.c_str(), 0, 0), 0); }, false,
         refused + refused},
    };
    fs::permissions(temp.path(), fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
    for (const Case& c : cases) {
        fs::remove_all(folder);
        fs::create_directory(folder);
        ASSERT_EQ(::lchown(folder.c_str(), 65534, 65534), 0);
        c.arrange();
        FolderLock root;
        if (c.heldByRoot) {
            ASSERT_TRUE(root.take(folder, kName)) << c.what;
        }
        EXPECT_EQ(takenTwice(folder, [](const auto& body) { return test::runAsNobody(body); }), c.outcome)
            << c.what;
    }
}

// A data folder on a file system mounted read-only (a shared disk) is locked
// through the lock file that an earlier start left there; where none was left,
// the lock cannot be taken and says why.
TEST_F(DataFolderLock, AFolderOnAReadOnlyFileSystemIsLockedThroughItsLockFile) {
    if (test::onReadOnlyMount(folder, [] { return 0; }) != 0) {
        GTEST_SKIP() << "a folder cannot be mounted read-only here (needs root)";
    }
    const std::string refused = "Nie można zablokować folderu programu \"" + folder.string() +
                                "\": system plików jest tylko do odczytu\n";
    struct Case {
        const char* what;
        bool lockFileLeft;
        std::string outcome;
    };
    const std::vector<Case> cases = {
        {"a lock file left by an earlier start", true, "taken\nbusy\n"},
        {"no lock file", false, refused + refused},
    };
    for (const Case& c : cases) {
        fs::remove(folder / ".CREATE_MUTEX_TEST.lock");
        if (c.lockFileLeft) {
            FolderLock earlier;
            ASSERT_TRUE(earlier.take(folder, kName));
        }
        EXPECT_EQ(takenTwice(folder, [&](const auto& body) { return test::onReadOnlyMount(folder, body); }),
                  c.outcome)
            << c.what;
    }
}

}  // namespace
}  // namespace duvo
