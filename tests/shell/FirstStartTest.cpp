#include "shell/FirstStart.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/CatalogueFiles.h"
#include "common/InstallFolder.h"
#include "db/DefaultTables.h"
#include "shell/Haslo.h"
#include "shell/StartApplication.h"
#include "shell/WindowRegistry.h"
#include "support/CatalogueFixtures.h"
#include "support/FileCalls.h"
#include "support/FileFaults.h"
#include "support/LockWaits.h"
#include "support/TempFolder.h"
#include "ui/HeadlessPlatform.h"
#include "ui/Help.h"

namespace duvo {
namespace {

namespace fs = std::filesystem;

// Everything below a folder: each file as its size and a digest of its bytes,
// each folder and link as such.
std::map<std::string, std::string> contents(const fs::path& folder) {
    std::map<std::string, std::string> items;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(item.path(), folder).string();
        if (item.is_symlink()) {
            items[name] = "link to " + fs::read_symlink(item.path()).string();
        } else if (item.is_directory()) {
            items[name] = "folder";
        } else {
            const std::string bytes = test::readFileBytes(item.path());
            items[name] =
                std::to_string(bytes.size()) + " bytes, " + std::to_string(std::hash<std::string>{}(bytes));
        }
    }
    return items;
}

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

TEST_F(InstallOnFirstStart, AnExistingFolderKeepsWhatItHoldsAndGetsTheDefaults) {
    fs::create_directories(install);
    std::ofstream(install / "notatka.txt") << "moje";

    installDefaults(install);

    EXPECT_EQ(test::readFileBytes(install / "notatka.txt"), "moje");
    EXPECT_EQ(fs::file_size(zaworyPath(install)), 1'500'000u);
    EXPECT_TRUE(fs::is_regular_file(tablesFolder(install) / kLiquidsTable));
    EXPECT_TRUE(fs::is_regular_file(helpPagePath(install)));
    EXPECT_TRUE(fs::is_directory(picturesFolder(install)));
}

TEST_F(InstallOnFirstStart, AFolderThatCannotBeMadeIsReportedWithItsCauseAndLeavesNothingBehind) {
    fs::path blocker = temp.path() / "plik";
    std::ofstream(blocker) << "x";
    fs::path impossible = blocker / "DUVO 2010";

    auto app = startApplication(platform, impossible);

    EXPECT_FALSE(app);
    ASSERT_EQ(platform.errors().size(), 1u);
    EXPECT_EQ(platform.errors()[0].text,
              "Nie można utworzyć folderu \"" + blocker.string() + "\": w miejscu folderu jest plik.");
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

// A power cut after the rename must find every file's bytes on the disk.
TEST_F(InstallOnFirstStart, EveryFileIsOnTheDiskBeforeTheFolderIsRenamedIntoPlaceAndTheRenameAfter) {
    fs::create_directories(install.parent_path());
    std::set<std::pair<dev_t, ino_t>> synced;
    std::vector<std::string> unsynced;
    bool renamed = false;
    bool parentSyncedAfter = false;
    const auto inode = [](const fs::path& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return std::pair(st.st_dev, st.st_ino);
    };
    test::FileCallHooks hooks;
    hooks.afterFsync = [&](int fd) {
        struct stat st {};
        ::fstat(fd, &st);
        synced.insert({st.st_dev, st.st_ino});
        parentSyncedAfter =
            parentSyncedAfter || (renamed && inode(install.parent_path()) == std::pair(st.st_dev, st.st_ino));
    };
    // The whole file system: everything on it now.
    hooks.afterSyncfs = [&](int fd) {
        struct stat st {};
        ::fstat(fd, &st);
        for (const auto& item : fs::recursive_directory_iterator(temp.path())) {
            if (inode(item.path()).first == st.st_dev) {
                synced.insert(inode(item.path()));
            }
        }
        if (inode(temp.path()).first == st.st_dev) {
            synced.insert(inode(temp.path()));
        }
    };
    hooks.beforeRename = [&](const char* from, const char* to) {
        if (fs::path(to) != install) {
            return;
        }
        renamed = true;
        if (!synced.contains(inode(from))) {
            unsynced.push_back(from);
        }
        for (const auto& item : fs::recursive_directory_iterator(from)) {
            if (!synced.contains(inode(item.path()))) {
                unsynced.push_back(fs::relative(item.path(), from).string());
            }
        }
    };
    {
        test::WatchedFileCalls watch(std::move(hooks));
        installDefaults(install);
    }
    EXPECT_TRUE(renamed);
    EXPECT_EQ(unsynced, std::vector<std::string>{});
    EXPECT_TRUE(parentSyncedAfter);
    EXPECT_EQ(fs::file_size(zaworyPath(install)), 1'500'000u);
}

// Two first starts at one moment: the other one takes this start's new
// staging folder for a leftover of a killed start before it is locked.
TEST_F(InstallOnFirstStart, AStagingFolderTakenAwayBeforeItsLockIsMadeAgain) {
    fs::create_directories(install.parent_path());
    int takenAway = 0;
    test::FileCallHooks hooks;
    hooks.beforeFlock = [&](int fd) {
        const fs::path locked = test::pathOf(fd);
        if (takenAway == 0 && locked.filename().string().starts_with("DUVO 2010.install-")) {
            fs::remove_all(locked);
            ++takenAway;
        }
    };
    {
        test::WatchedFileCalls watch(std::move(hooks));
        installDefaults(install);
    }
    EXPECT_EQ(takenAway, 1);
    EXPECT_EQ(fs::file_size(zaworyPath(install)), 1'500'000u);
    EXPECT_EQ(std::distance(fs::directory_iterator(install.parent_path()), fs::directory_iterator()), 1);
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
    const fs::path killedRetry = folder("DUVO 2010.install-4242.7");
    const fs::path held = folder("DUVO 2010.install-4343.0");
    const fs::path notOurs = folder("DUVO 2010.install-old");
    const fs::path otherInstall = folder("Inny program.install-4242");
    const int holder = ::open(held.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);

    installDefaults(install);
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_FALSE(fs::exists(killedRetry));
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

TEST_F(InstallOnFirstStart, WithoutAHomeFolderNothingIsInstalledAnywhere) {
    const fs::path working = fs::current_path();
    fs::current_path(temp.path());
    EXPECT_THROW(
        {
            try {
                installDefaults({});
            } catch (const InstallError& e) {
                EXPECT_STREQ(
                    e.what(),
                    "Nie można ustalić folderu programu: nie znaleziono folderu domowego użytkownika");
                throw;
            }
        },
        InstallError);
    fs::current_path(working);
    EXPECT_TRUE(fs::is_empty(temp.path()));
}

// The person who may not write where the folder goes is told so, and nothing
// is left behind.
TEST_F(InstallOnFirstStart, AFolderThatMayNotBeWrittenIsReportedAsAMissingPermission) {
    const fs::path closed = temp.path() / "zamkniety";
    const fs::path first = closed / "DUVO 2010";
    fs::create_directories(closed);
    fs::permissions(closed, fs::perms::owner_read | fs::perms::owner_exec);

    EXPECT_EQ(test::runAsOwnerOf(temp.path(),
                                 [&] {
                                     try {
                                         installDefaults(first);
                                     } catch (const InstallError& e) {
                                         return e.what() == "Nie można przygotować folderu programu \"" +
                                                                first.string() + "\": brak uprawnień"
                                                    ? 0
                                                    : 1;
                                     }
                                     return 2;
                                 }),
              0);
    fs::permissions(closed, fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(closed));
}

class PutBack : public ::testing::Test {
protected:
    test::TempFolder temp;
    fs::path install = temp.path() / "DUVO 2010";
    HeadlessPlatform platform;

    void TearDown() override { forgetWindows(); }
};

// At every start each missing default comes back, as a first start installs
// it; the person's own catalogue next to it keeps its bytes.
TEST_F(PutBack, EachRemovedDefaultComesBackAndNothingElseChanges) {
    const fs::path removedItems[] = {
        tablesFolder({}) / kLiquidsTable,
        tablesFolder({}) / kValveTypesTable,
        tablesFolder({}),
        zaworyPath({}),
        silownikiPath({}),
        helpPagePath({}),
        helpFolder({}) / "menu",
        helpFolder({}),
        picturesFolder({}),
    };
    const std::string own = test::imageBytes(test::zaworyWith(2));
    for (const fs::path& removed : removedItems) {
        SCOPED_TRACE(removed.string());
        test::TempFolder folder;
        const fs::path data = folder.path() / "DUVO 2010";
        installDefaults(data);
        const fs::path edited = removed == zaworyPath({}) ? silownikiPath({}) : zaworyPath({});
        test::writeFileBytes(data / edited, own.substr(0, fs::file_size(data / edited)));
        const auto expected = contents(folder.path());
        fs::remove_all(data / removed);

        HeadlessPlatform platform;
        auto app = startApplication(platform, data);
        EXPECT_TRUE(app);
        EXPECT_TRUE(platform.messages().empty());
        app.reset();
        forgetWindows();
        // The start's own lock file is no default.
        fs::remove(data / ("." + std::string(kInstanceLockName) + ".lock"));
        EXPECT_EQ(contents(folder.path()), expected);
    }
}

// A default that may not be put back is reported in one box that says which
// and why; the other missing defaults still come back and the start goes on
// to the login, as it did before the default went missing.
TEST_F(PutBack, ADefaultThatCannotBePutBackIsReportedAndTheStartGoesOn) {
    installDefaults(install);
    fs::remove(helpPagePath(install));
    fs::remove(tablesFolder(install) / kLiquidsTable);
    fs::permissions(helpFolder(install), fs::perms::owner_read | fs::perms::owner_exec);
    const std::string expected =
        "Nie można zapisać pliku \"" + helpPagePath(install).string() + "\": brak uprawnień.";

    EXPECT_EQ(test::runAsOwnerOf(temp.path(),
                                 [&] {
                                     HeadlessPlatform platform;
                                     auto app = startApplication(platform, install);
                                     if (!app || !Form3) {
                                         return 1;
                                     }
                                     if (platform.messages().size() != 1 || platform.errors().size() != 1) {
                                         return 2;
                                     }
                                     return platform.messages()[0].text == expected ? 0 : 3;
                                 }),
              0);
    fs::permissions(helpFolder(install), fs::perms::owner_all);
    EXPECT_TRUE(fs::exists(tablesFolder(install) / kLiquidsTable));
    EXPECT_FALSE(fs::exists(helpPagePath(install)));
}

// A folder that cannot be put back is named once, with its cause: the folders
// and files inside it are not, as they cannot be made for that one reason.
TEST_F(PutBack, AFolderThatCannotBePutBackIsNamedOnceWithoutWhatItHolds) {
    struct Case {
        const char* what;
        std::vector<fs::path> removed;
        std::vector<std::string> failures;
    };
    const auto cannotMake = [&](const fs::path& folder) {
        return "Nie można utworzyć folderu \"" + (install / folder).string() + "\": brak uprawnień.";
    };
    const Case cases[] = {
        {"the help folder, which holds folders", {helpFolder({})}, {cannotMake(helpFolder({}))}},
        {"the help and tables folders",
         {helpFolder({}), tablesFolder({})},
         {cannotMake(helpFolder({})), cannotMake(tablesFolder({}))}},
    };
    installDefaults(install);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const fs::path& removed : c.removed) {
            fs::remove_all(install / removed);
        }
        fs::permissions(install, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(test::runAsOwnerOf(temp.path(),
                                     [&] {
                                         const std::vector<std::string> failures = installDefaults(install);
                                         if (failures == c.failures) {
                                             return 0;
                                         }
                                         for (const std::string& failure : failures) {
                                             std::fprintf(stderr, "%s\n", failure.c_str());
                                         }
                                         return 1;
                                     }),
                  0);
        fs::permissions(install, fs::perms::owner_all);
        installDefaults(install);
    }
}

// A data folder in a shared folder that its user may not write (set up by
// hand, XDG_DATA_HOME): whatever the user may write in it still comes back.
TEST_F(PutBack, ADefaultComesBackWhereTheFolderAboveTheDataFolderMayNotBeWritten) {
    const fs::path removedItems[] = {
        tablesFolder({}) / kLiquidsTable,
        tablesFolder({}),
        zaworyPath({}),
    };
    for (const fs::path& removed : removedItems) {
        SCOPED_TRACE(removed.string());
        test::TempFolder folder;
        const fs::path shared = folder.path() / "wspolny";
        const fs::path data = shared / "DUVO 2010";
        installDefaults(data);
        const auto expected = contents(shared);
        fs::remove_all(data / removed);
        fs::permissions(shared, fs::perms::owner_read | fs::perms::owner_exec);

        EXPECT_EQ(test::runAsOwnerOf(folder.path(),
                                     [&] {
                                         HeadlessPlatform platform;
                                         auto app = startApplication(platform, data);
                                         const bool started = app && Form3;
                                         app.reset();
                                         forgetWindows();
                                         return started && platform.messages().empty() ? 0 : 1;
                                     }),
                  0);
        fs::permissions(shared, fs::perms::owner_all);
        fs::remove(data / ("." + std::string(kInstanceLockName) + ".lock"));
        EXPECT_EQ(contents(shared), expected);
    }
}

// A data folder on a FAT or exFAT disk (a USB stick): such file systems keep
// neither unnamed files nor hard links, and some drivers cannot refuse a
// replacing rename. Each removed default still comes back whole and the start
// goes on to the login.
TEST_F(PutBack, ADefaultComesBackOnAFileSystemWithoutHardLinks) {
    SKIP_WITHOUT_CALL_FILTER();
    struct Case {
        const char* name;
        test::RefusedCalls refused;
    };
    const Case cases[] = {
        {"hard links refused", {.unnamed = test::UnnamedFiles::Refused, .hardLinks = true}},
        {"hard links and renames that never replace refused",
         {.unnamed = test::UnnamedFiles::Refused, .hardLinks = true, .renameNoReplace = true}},
    };
    installDefaults(install);
    const auto expected = contents(temp.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(tablesFolder(install) / kLiquidsTable);
        fs::remove(zaworyPath(install));
        fs::remove(helpPagePath(install));

        EXPECT_EQ(test::withRefusedCalls(c.refused,
                                         [&] {
                                             HeadlessPlatform platform;
                                             auto app = startApplication(platform, install);
                                             const bool started = app && Form3;
                                             for (const auto& message : platform.messages()) {
                                                 std::fprintf(stderr, "%s\n", message.text.c_str());
                                             }
                                             app.reset();
                                             forgetWindows();
                                             return started && platform.messages().empty() ? 0 : 1;
                                         }),
                  0);
        fs::remove(install / ("." + std::string(kInstanceLockName) + ".lock"));
        EXPECT_EQ(contents(temp.path()), expected);
    }
}

// A table that the table engine cannot make (a full disk) is named as the
// person knows it, one sentence each, never by the staging folder it was
// being made in, and nothing is left beside it.
TEST_F(PutBack, ATableThatCannotBeMadeIsReportedByItsOwnName) {
    const std::vector<std::vector<fs::path>> removedTables = {
        {tablesFolder({}) / kLiquidsTable},
        {tablesFolder({}) / kLiquidsTable, tablesFolder({}) / kValveTypesTable},
    };
    installDefaults(install);
    const auto expected = contents(temp.path());
    for (const auto& removed : removedTables) {
        std::vector<std::string> failures;
        for (const fs::path& table : removed) {
            SCOPED_TRACE(table.string());
            fs::remove(install / table);
            failures.push_back("Nie można zapisać pliku \"" + (install / table).string() +
                               "\": nie można utworzyć tabeli.");
        }
        {
            test::FileSizeLimit fullDisk(4096);
            EXPECT_EQ(installDefaults(install), failures);
        }
        for (const fs::path& table : removed) {
            EXPECT_FALSE(fs::exists(install / table));
        }
        installDefaults(install);
        EXPECT_EQ(contents(temp.path()), expected);
    }
}

// A put-back killed halfway (in the catalogue's temporary file, in the
// table's staging folder) leaves no half-written default under its name, and
// the next start puts it back with nothing left beside it.
// Another program, sharing the catalogue through a link, creates it with a
// change just as this start puts it back: the start waits for the change and
// keeps what it wrote, which a change that began before would otherwise have
// replaced with its own image of a missing file.
TEST_F(PutBack, AMissingCatalogueThatAnotherProgramCreatesIsWaitedForAndKept) {
    installDefaults(install);
    const fs::path zawory = zaworyPath(install);
    fs::remove(zawory);
    const std::string own = test::imageBytes(test::zaworyWith(2));
    test::OtherProgramsChange change(zawory);
    ASSERT_TRUE(change.held());

    pid_t start = ::fork();
    ASSERT_GE(start, 0);
    if (start == 0) {
        ::_exit(installDefaults(install).empty() ? 0 : 1);
    }
    int status = 0;
    const bool ended = test::endsWithoutWaitingForALock(start, status);
    EXPECT_FALSE(ended) << "the put-back ended while the change held the catalogue";
    EXPECT_FALSE(fs::exists(zawory));

    EXPECT_TRUE(change.finish(own));
    if (!ended) {
        ASSERT_EQ(::waitpid(start, &status, 0), start);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(test::readFileBytes(zawory), own);
}

TEST_F(PutBack, AFileKilledWhileItIsPutBackNeverHasItsNameHalfWritten) {
    installDefaults(install);
    const auto expected = contents(temp.path());
    const fs::path killedItems[] = {zaworyPath({}), tablesFolder({}) / kLiquidsTable};
    for (auto unnamed : {test::UnnamedFiles::AsTheFileSystemDoes, test::UnnamedFiles::Refused}) {
        if (unnamed == test::UnnamedFiles::Refused) {
            // Refused unnamed files are a filter of the child's calls.
            SKIP_WITHOUT_CALL_FILTER();
        }
        for (const fs::path& killed : killedItems) {
            SCOPED_TRACE(killed.string());
            fs::remove(install / killed);
            ASSERT_TRUE(test::killedWhileWriting(
                4096, [&] { installDefaults(install); }, unnamed));
            EXPECT_FALSE(fs::exists(install / killed));

            installDefaults(install);
            EXPECT_EQ(contents(temp.path()), expected);
        }
    }
}

// A data path that is not a folder is refused with one message that names
// it, before anything is written; a link to a folder is that folder.
TEST_F(PutBack, APathThatIsNotAFolderIsRefusedWithNothingWritten) {
    struct Case {
        const char* name;
        std::function<void()> make;
        fs::path named;
    };
    const fs::path elsewhere = temp.path() / "gdzie indziej";
    const Case cases[] = {
        {"a file", [&] { test::writeFileBytes(install, "moje"); }, install},
        {"a link to a file",
         [&] {
             test::writeFileBytes(elsewhere, "moje");
             fs::create_symlink(elsewhere, install);
         },
         install},
        {"a link that leads nowhere", [&] { fs::create_symlink(elsewhere, install); }, install},
        {"a file in place of Tabele",
         [&] {
             installDefaults(install);
             fs::remove(zaworyPath(install));
             fs::remove_all(tablesFolder(install));
             test::writeFileBytes(tablesFolder(install), "moje");
         },
         tablesFolder(install)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(install);
        fs::remove_all(elsewhere);
        c.make();
        const auto before = contents(temp.path());
        HeadlessPlatform platform;

        auto app = startApplication(platform, install);

        EXPECT_FALSE(app);
        ASSERT_EQ(platform.messages().size(), 1u);
        EXPECT_EQ(platform.errors().size(), 1u);
        EXPECT_EQ(platform.messages()[0].text,
                  "Nie można użyć folderu \"" + c.named.string() + "\": w miejscu folderu jest plik.");
        EXPECT_EQ(contents(temp.path()), before);
        EXPECT_EQ(Form3, nullptr);
    }
}

TEST_F(PutBack, ALinkToAnEmptyFolderIsFilledThroughTheLink) {
    const fs::path elsewhere = temp.path() / "wspolny";
    fs::create_directories(elsewhere);
    fs::create_symlink(elsewhere, install);

    auto app = startApplication(platform, install);

    EXPECT_TRUE(app);
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_TRUE(fs::is_symlink(install));
    EXPECT_EQ(fs::file_size(zaworyPath(elsewhere)), 1'500'000u);
    EXPECT_TRUE(fs::is_regular_file(tablesFolder(elsewhere) / kValveTypesTable));
    EXPECT_TRUE(fs::is_directory(picturesFolder(elsewhere)));
}

}  // namespace
}  // namespace duvo
