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

// Whatever the file system does with unnamed files and hard links, a new
// file appears whole under its name with nothing beside it, and a file that
// has the name already keeps its bytes. FAT and exFAT keep neither unnamed
// files nor hard links, and some of their drivers cannot refuse a replacing
// rename either.
TEST(NewFile, EveryKindOfTemporaryFileGivesTheSameFile) {
    SKIP_WITHOUT_CALL_FILTER();
    using test::UnnamedFiles;
    struct Case {
        const char* name;
        test::RefusedCalls refused;
    };
    const Case cases[] = {
        {"unnamed", {}},
        {"named", {.unnamed = UnnamedFiles::Refused}},
        {"unnamed that cannot be named", {.unnamed = UnnamedFiles::Unnameable}},
        {"named, without hard links", {.unnamed = UnnamedFiles::Refused, .hardLinks = true}},
        {"named, without hard links and renames that never replace",
         {.unnamed = UnnamedFiles::Refused, .hardLinks = true, .renameNoReplace = true}},
    };
    const std::string content = "Ciecze\r\n" + std::string(70'000, 'c');
    for (const Case& c : cases) {
        for (const bool nameTaken : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (nameTaken ? ", the name taken" : ""));
            test::TempFolder folder;
            const fs::path file = folder.path() / "Ciecze.db";
            if (nameTaken) {
                test::writeFileBytes(file, "własne");
            }
            EXPECT_EQ(test::withRefusedCalls(c.refused, [&] { return createWholeFile(file, content); }),
                      nameTaken ? EEXIST : 0);
            EXPECT_EQ(test::readFileBytes(file), nameTaken ? "własne" : content);
            EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"Ciecze.db"});
        }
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
