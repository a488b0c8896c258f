#include "common/FileRewrite.h"

#include <endian.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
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

    std::set<std::string> names() const { return namesIn(folder.path()); }

    static std::set<std::string> namesIn(const fs::path& place) {
        std::set<std::string> out;
        for (const auto& item : fs::directory_iterator(place)) {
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

// On this machine's file systems, on one that keeps no unnamed files and where
// an unnamed file cannot be named, a rewrite leaves the new bytes under the
// file's name with the old file's permissions, and no other file.
TEST_F(FileRewrite, EveryKindOfTemporaryFileGivesTheSameFile) {
    SKIP_WITHOUT_CALL_FILTER();
    using test::UnnamedFiles;
    struct Case {
        const char* name;
        UnnamedFiles unnamed;
        bool existed;
    };
    const Case cases[] = {
        {"unnamed, over an old file", UnnamedFiles::AsTheFileSystemDoes, true},
        {"unnamed, a new file", UnnamedFiles::AsTheFileSystemDoes, false},
        {"named, over an old file", UnnamedFiles::Refused, true},
        {"named, a new file", UnnamedFiles::Refused, false},
        {"unnamed that cannot be named, over an old file", UnnamedFiles::Unnameable, true},
        {"unnamed that cannot be named, a new file", UnnamedFiles::Unnameable, false},
    };
    const std::string content = "nowa zawartość\r\n" + std::string(70'000, 'k');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file());
        if (c.existed) {
            test::writeFileBytes(file(), "stary");
            fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        }
        ASSERT_EQ(test::withUnnamedFiles(
                      c.unnamed, [&] { return rewriteFile(file(), content.data(), content.size()) ? 0 : 1; }),
                  0);
        EXPECT_EQ(test::readFileBytes(file()), content);
        EXPECT_EQ(names(), std::set<std::string>{"Zawory.tab"});
        if (c.existed) {
            EXPECT_EQ(fs::status(file()).permissions(),
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        }
    }
}

// The new file keeps the old one's owner where the writer may give it (root,
// who may write another user's file) and its group where the writer is a
// member, so that whoever could write the file still can.
TEST_F(FileRewrite, TheNewFileKeepsTheOwnerAndTheGroupOfTheOldOne) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can make files of other users";
    }
    constexpr uid_t kNobody = 65534;
    constexpr gid_t kTeam = 4242;
    struct Case {
        const char* name;
        uid_t owner;
        gid_t group;
        bool byAMemberOfTheGroup;
        uid_t ownerAfter;
    };
    const Case cases[] = {
        {"root rewrites a file of another user", kNobody, kNobody, false, kNobody},
        {"a member of the file's group rewrites it", 0, kTeam, true, kNobody},
    };
    fs::permissions(folder.path(), fs::perms::all);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file());
        test::writeFileBytes(file(), "stary");
        ASSERT_EQ(::chown(file().c_str(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(file().c_str(), 0664), 0);
        auto rewrite = [&] { return rewriteFile(file(), "nowy", 4) ? 0 : 1; };
        EXPECT_EQ(c.byAMemberOfTheGroup ? test::runAsNobody(rewrite, {kTeam}) : rewrite(), 0);
        EXPECT_EQ(test::readFileBytes(file()), "nowy");
        struct stat st {};
        ASSERT_EQ(::stat(file().c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, c.ownerAfter);
        EXPECT_EQ(st.st_gid, c.group);
        EXPECT_EQ(st.st_mode & 07777, 0664u);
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
    SKIP_WITHOUT_CALL_FILTER();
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
    SKIP_WITHOUT_CALL_FILTER();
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

// Zawory.tab is a link to a catalogue in a folder that other data folders
// share.
class RewriteThroughALink : public FileRewrite {
protected:
    RewriteThroughALink() {
        test::writeFileBytes(sharedFile(), "wspólny");
        fs::permissions(sharedFile(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }

    fs::path sharedFile() const { return shared.path() / "Wspolny.tab"; }

    test::TempFolder shared;
};

TEST_F(RewriteThroughALink, TheLinkStaysAndTheFileItLeadsToTakesTheBytes) {
    fs::create_symlink("Wspolny.tab", shared.path() / "Posredni.tab");
    struct Case {
        const char* name;
        fs::path link;
    };
    const Case cases[] = {
        {"absolute link", sharedFile()},
        {"relative link", fs::relative(sharedFile(), folder.path())},
        {"link to a link", shared.path() / "Posredni.tab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file());
        fs::create_symlink(c.link, file());
        const std::string content = std::string("przez ") + c.name;

        ASSERT_TRUE(rewriteFile(file(), content.data(), content.size()));
        EXPECT_TRUE(fs::is_symlink(file()));
        EXPECT_EQ(fs::read_symlink(file()), c.link);
        EXPECT_EQ(test::readFileBytes(sharedFile()), content);
        EXPECT_EQ(fs::status(sharedFile()).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        EXPECT_EQ(names(), std::set<std::string>{"Zawory.tab"});
        EXPECT_EQ(namesIn(shared.path()), (std::set<std::string>{"Wspolny.tab", "Posredni.tab"}));
    }
}

TEST_F(RewriteThroughALink, ALinkThatLeadsNowhereIsRefusedAndStays) {
    struct Case {
        const char* name;
        fs::path link;
    };
    const Case cases[] = {
        {"to a missing file", shared.path() / "Brak.tab"},
        {"to itself", "Zawory.tab"},
        {"round a loop", shared.path() / "Petla.tab"},
    };
    fs::create_symlink(file(), shared.path() / "Petla.tab");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file());
        fs::create_symlink(c.link, file());
        testing::internal::CaptureStderr();
        EXPECT_FALSE(rewriteFile(file(), "nowy", 4));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot open output file.\n");
        EXPECT_EQ(fs::read_symlink(file()), c.link);
        EXPECT_EQ(names(), std::set<std::string>{"Zawory.tab"});
        EXPECT_EQ(namesIn(shared.path()), (std::set<std::string>{"Wspolny.tab", "Petla.tab"}));
        EXPECT_EQ(test::readFileBytes(sharedFile()), "wspólny");
    }
}

// The start clears the leftovers of the catalogues named by their links.
TEST_F(RewriteThroughALink, AKilledRewriteLeavesItsLeftoverBesideTheFileTheLinkLeadsTo) {
    SKIP_WITHOUT_CALL_FILTER();
    fs::create_symlink(sharedFile(), file());
    killRewrite(file());
    EXPECT_EQ(names(), std::set<std::string>{"Zawory.tab"});
    std::set<std::string> left = namesIn(shared.path());
    left.erase("Wspolny.tab");
    ASSERT_EQ(left.size(), 1u) << "the rewrite was killed halfway";
    EXPECT_TRUE(left.begin()->starts_with(".Wspolny.tab.")) << *left.begin();

    removeStaleTemporaries(file());
    EXPECT_EQ(namesIn(shared.path()), std::set<std::string>{"Wspolny.tab"});
    EXPECT_EQ(test::readFileBytes(sharedFile()), "wspólny");
    EXPECT_TRUE(fs::is_symlink(file()));
}

constexpr const char* kAccessList = "system.posix_acl_access";
constexpr const char* kDefaultAccessList = "system.posix_acl_default";
constexpr const char* kUserAttribute = "user.duvo.opis";

// An access list as the kernel keeps it: the owner and a colleague may read
// and write, the group only read, though the mask would let it write too;
// others nothing.
std::string sharedAccessList(uid_t colleague) {
    const auto entry = [](std::uint16_t tag, std::uint16_t permissions, std::uint32_t id) {
        const posix_acl_xattr_entry e{htole16(tag), htole16(permissions), htole32(id)};
        return std::string(reinterpret_cast<const char*>(&e), sizeof e);
    };
    const posix_acl_xattr_header header{htole32(POSIX_ACL_XATTR_VERSION)};
    constexpr auto anyone = static_cast<std::uint32_t>(ACL_UNDEFINED_ID);
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) +
           entry(ACL_USER_OBJ, ACL_READ | ACL_WRITE, anyone) +
           entry(ACL_USER, ACL_READ | ACL_WRITE, colleague) + entry(ACL_GROUP_OBJ, ACL_READ, anyone) +
           entry(ACL_MASK, ACL_READ | ACL_WRITE, anyone) + entry(ACL_OTHER, 0, anyone);
}

void setAttribute(const fs::path& path, const char* name, const std::string& value) {
    ASSERT_EQ(::setxattr(path.c_str(), name, value.data(), value.size(), 0), 0)
        << name << ": " << std::strerror(errno);
}

std::optional<std::string> attributeOf(const fs::path& path, const char* name) {
    std::string value(4096, '\0');
    const ssize_t size = ::getxattr(path.c_str(), name, value.data(), value.size());
    if (size < 0) {
        return std::nullopt;
    }
    value.resize(static_cast<std::size_t>(size));
    return value;
}

// Why the folder's file system keeps no access lists or no user attributes,
// or nothing where it keeps both.
std::string attributesMissing(const fs::path& folder) {
    const fs::path probe = folder / "proba";
    test::writeFileBytes(probe, "");
    const std::string list = sharedAccessList(12345);
    std::string why;
    if (::setxattr(probe.c_str(), kAccessList, list.data(), list.size(), 0) != 0) {
        why = "no access lists on the file system of " + folder.string() + ": " + std::strerror(errno);
    } else if (::setxattr(probe.c_str(), kUserAttribute, "1", 1, 0) != 0) {
        why = "no user attributes on the file system of " + folder.string() + ": " + std::strerror(errno);
    }
    fs::remove(probe);
    return why;
}

// A catalogue shared with a colleague through its access list, with an
// attribute of its own: the new file keeps both, and with the list the
// group's own permission, which the mask alone would widen. A file without a
// list keeps none, also where the folder gives its new files one. Where the
// file system refuses them, the save still succeeds.
TEST(RewriteOfASharedFile, KeepsItsAccessListAndTheUsersAttributes) {
    // The system's temporary folder may be on a file system that keeps
    // neither (an old tmpfs); the build folder may not.
    test::TempFolder temporary;
    std::optional<test::TempFolder> inBuild;
    fs::path folder = temporary.path();
    if (const std::string why = attributesMissing(folder); !why.empty()) {
        inBuild.emplace(fs::current_path());
        folder = inBuild->path();
        if (const std::string whyHere = attributesMissing(folder); !whyHere.empty()) {
            GTEST_SKIP() << why << "; " << whyHere;
        }
    }
    constexpr uid_t kColleague = 12345;
    const std::string list = sharedAccessList(kColleague);
    struct Case {
        const char* name;
        bool listOnTheFile;
        bool listForNewFiles;
        bool refused;
    };
    const Case cases[] = {
        {"a shared file", true, false, false},
        {"a file without a list, where new files get one", false, true, false},
        {"a file system that refuses them", true, false, true},
    };
    const fs::path file = folder / "Zawory.tab";
    const std::string content = "nowa zawartość";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.refused) {
            // Refused attributes are a filter of the child's calls.
            SKIP_WITHOUT_CALL_FILTER();
        }
        fs::remove(file);
        ::removexattr(folder.c_str(), kDefaultAccessList);
        test::writeFileBytes(file, "stary");
        ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
        setAttribute(file, kUserAttribute, "zawór działu B");
        if (c.listOnTheFile) {
            setAttribute(file, kAccessList, list);
        }
        if (c.listForNewFiles) {
            setAttribute(folder, kDefaultAccessList, list);
        }
        struct stat before {};
        ASSERT_EQ(::stat(file.c_str(), &before), 0);

        EXPECT_EQ(
            test::withRefusedCalls({.extendedAttributes = c.refused},
                                   [&] { return rewriteFile(file, content.data(), content.size()) ? 0 : 1; }),
            0);
        EXPECT_EQ(test::readFileBytes(file), content);
        const bool kept = !c.refused;
        EXPECT_EQ(attributeOf(file, kAccessList),
                  kept && c.listOnTheFile ? std::optional(list) : std::nullopt);
        EXPECT_EQ(attributeOf(file, kUserAttribute),
                  kept ? std::optional<std::string>("zawór działu B") : std::nullopt);
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    }
}

}  // namespace
}  // namespace duvo
