#include "common/NewFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "support/CatalogueFixtures.h"
#include "support/FileFaults.h"
#include "support/TempFolder.h"

namespace duvo {
namespace {

namespace fs = std::filesystem;

std::set<std::string> namesIn(const fs::path& place) {
    std::set<std::string> out;
    for (const auto& item : fs::directory_iterator(place)) {
        out.insert(item.path().filename().string());
    }
    return out;
}

// Whatever the file system does with unnamed files, a new file appears whole
// under its name with nothing beside it, and a file that has the name already
// keeps its bytes.
TEST(NewFile, EveryKindOfTemporaryFileGivesTheSameFile) {
    SKIP_WITHOUT_CALL_FILTER();
    using test::UnnamedFiles;
    struct Case {
        const char* name;
        UnnamedFiles unnamed;
        bool nameTaken;
        int result;
    };
    const Case cases[] = {
        {"unnamed", UnnamedFiles::AsTheFileSystemDoes, false, 0},
        {"named", UnnamedFiles::Refused, false, 0},
        {"unnamed that cannot be named", UnnamedFiles::Unnameable, false, 0},
        {"unnamed, the name taken", UnnamedFiles::AsTheFileSystemDoes, true, EEXIST},
        {"named, the name taken", UnnamedFiles::Refused, true, EEXIST},
        {"unnamed that cannot be named, the name taken", UnnamedFiles::Unnameable, true, EEXIST},
    };
    const std::string content = "Ciecze\r\n" + std::string(70'000, 'c');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const fs::path file = folder.path() / "Ciecze.db";
        if (c.nameTaken) {
            test::writeFileBytes(file, "własne");
        }
        EXPECT_EQ(test::withUnnamedFiles(c.unnamed, [&] { return createWholeFile(file, content); }),
                  c.result);
        EXPECT_EQ(test::readFileBytes(file), c.nameTaken ? "własne" : content);
        EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"Ciecze.db"});
    }
}

// Where /proc is missing only an unnamed file cannot be named: the named
// temporary file is still linked under the name. The C library links it
// through linkat where the system has no link call (aarch64), so that call
// must pass too.
TEST(NewFile, WithoutProcANamedFileIsStillLinked) {
    SKIP_WITHOUT_CALL_FILTER();
    test::TempFolder folder;
    const fs::path named = folder.path() / "named";
    const fs::path link = folder.path() / "Ciecze.db";
    test::writeFileBytes(named, "Ciecze");
    EXPECT_EQ(test::withUnnamedFiles(test::UnnamedFiles::Unnameable,
                                     [&] {
                                         return ::syscall(SYS_linkat, AT_FDCWD, named.c_str(), AT_FDCWD,
                                                          link.c_str(), 0) == 0
                                                    ? 0
                                                    : errno;
                                     }),
              0);
    EXPECT_EQ(test::readFileBytes(link), "Ciecze");
}

}  // namespace
}  // namespace duvo
