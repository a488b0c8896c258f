#include "catalogue/SampleCatalogues.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "catalogue/CatalogueFiles.h"
#include "catalogue/CatalogueLists.h"
#include "common/EmbeddedData.h"
#include "common/FileChangeLock.h"
#include "common/InstallFolder.h"
#include "common/NumberText.h"
#include "support/CatalogueFixtures.h"
#include "support/LockWaits.h"
#include "support/TempFolder.h"

namespace duvo {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

std::string_view embedded(const char* key) {
    return embeddedFiles().at(key);
}

bool contains(const Strings& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

TEST(SampleCatalogues, AFirstStartInstallsEveryTypeThroughTheAppend) {
    test::TempFolder install;
    fs::path folder = install.path() / "DUVO 2010";
    ASSERT_TRUE(installSampleCatalogues(folder));

    std::vector<ZaworEntry> valves = parseSampleZawory(embedded("catalogue/zawory.txt"));
    std::vector<SilownikEntry> actuators = parseSampleSilowniki(embedded("catalogue/silowniki.txt"));
    EXPECT_GE(valves.size(), 10u);
    EXPECT_GE(actuators.size(), 10u);

    EXPECT_EQ(fs::file_size(zaworyPath(folder)), 1'500'000u);
    EXPECT_EQ(fs::file_size(silownikiPath(folder)), 675'000u);
    ZaworyImage zawory;
    SilownikiImage silowniki;
    ASSERT_EQ(readCatalogue(zaworyPath(folder), zawory), ReadStatus::ok);
    ASSERT_EQ(readCatalogue(silownikiPath(folder), silowniki), ReadStatus::ok);
    ASSERT_EQ(inUseCount(zawory), valves.size());
    ASSERT_EQ(inUseCount(silowniki), actuators.size());
    for (std::size_t i = 0; i < valves.size(); ++i) {
        SCOPED_TRACE(valves[i].nazwa);
        EXPECT_EQ(recordName(zawory[i]), valves[i].nazwa);
        EXPECT_EQ(columnEntries(zawory[i], ZaworColumn::rodzaj), Strings{valves[i].rodzaj});
        EXPECT_EQ(columnEntries(zawory[i], ZaworColumn::kvs), valves[i].kvs);
        EXPECT_EQ(columnEntries(zawory[i], ZaworColumn::silownik), valves[i].silownik);
    }
    for (std::size_t i = 0; i < actuators.size(); ++i) {
        EXPECT_EQ(columnEntries(silowniki[i], SilownikColumn::dodatki), actuators[i].dodatki);
    }
}

TEST(SampleCatalogues, CanSizeAValveAndProposeAnActuatorForIt) {
    std::vector<ZaworEntry> valves = parseSampleZawory(embedded("catalogue/zawory.txt"));
    std::vector<SilownikEntry> actuators = parseSampleSilowniki(embedded("catalogue/silowniki.txt"));
    Strings actuatorNames;
    bool electric = false;
    bool pneumatic = false;
    for (const SilownikEntry& a : actuators) {
        actuatorNames.push_back(a.nazwa);
        EXPECT_FALSE(a.sterowanie.empty() || a.sprzezenie.empty() || a.napiecie.empty() || a.dodatki.empty())
            << a.nazwa;
        for (const std::string& s : a.sterowanie) {
            electric = electric || s.find("Analogowe") != std::string::npos;
            pneumatic = pneumatic || s.find("Pneumatyczne") != std::string::npos;
        }
    }
    EXPECT_TRUE(electric);
    EXPECT_TRUE(pneumatic);

    std::set<std::string> kinds;
    std::set<X> diameters;
    bool flanged = false;
    bool threaded = false;
    for (const ZaworEntry& v : valves) {
        SCOPED_TRACE(v.nazwa);
        kinds.insert(v.rodzaj);
        for (const std::string& name : v.silownik) {
            EXPECT_TRUE(contains(actuatorNames, name)) << name;
        }
        for (const std::string& kvs : v.kvs) {
            X value = StrToFloat(kvs);
            EXPECT_TRUE(value > 0 && value < 1000) << kvs;
        }
        for (const std::string& dn : v.srednica) {
            diameters.insert(StrToFloat(dn));
        }
        for (const std::string& p : v.przylacze) {
            flanged = flanged || p.find("Kołnierzowe") != std::string::npos;
            threaded = threaded || p.find("Gwint") != std::string::npos;
        }
    }
    EXPECT_GE(kinds.size(), 3u);
    EXPECT_EQ(*diameters.begin(), 15);
    EXPECT_EQ(*diameters.rbegin(), 150);
    EXPECT_TRUE(flanged);
    EXPECT_TRUE(threaded);
}

TEST(SampleCatalogues, ACatalogueFileThatExistsIsLeftAsItIs) {
    test::TempFolder install;
    fs::create_directories(includeFolder(install.path()));
    std::string own = test::imageBytes(test::zaworyWith(2));
    test::writeFileBytes(zaworyPath(install.path()), own);

    ASSERT_TRUE(installSampleCatalogues(install.path()));
    EXPECT_EQ(test::readFileBytes(zaworyPath(install.path())), own);
    EXPECT_EQ(fs::file_size(silownikiPath(install.path())), 675'000u);
}

// Another program puts back a missing catalogue while this one creates it
// with a change: the install waits for the change and keeps what it wrote.
TEST(SampleCatalogues, AnInstallWaitsForAChangeOfTheCatalogueAndKeepsItsFile) {
    test::TempFolder install;
    fs::create_directories(includeFolder(install.path()));
    const fs::path zawory = zaworyPath(install.path());
    const std::string own = test::imageBytes(test::zaworyWith(2));

    test::OtherProgramsChange change(zawory);
    ASSERT_TRUE(change.held());

    pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        ::_exit(installSampleCatalogues(install.path()) ? 0 : 1);
    }
    int status = 0;
    const bool ended = test::endsWithoutWaitingForALock(other, status);
    EXPECT_FALSE(ended) << "the install ended while the change held the catalogue";
    EXPECT_FALSE(fs::exists(zawory));

    EXPECT_TRUE(change.finish(own));
    if (!ended) {
        ASSERT_EQ(::waitpid(other, &status, 0), other);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(test::readFileBytes(zawory), own);
    EXPECT_EQ(fs::file_size(silownikiPath(install.path())), 675'000u);
}

TEST(SampleCatalogues, AnInstallFolderThatCannotBeMadeIsReported) {
    test::TempFolder install;
    test::writeFileBytes(install.path() / "plik", "");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(installSampleCatalogues(install.path() / "plik"));
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

TEST(SampleCatalogues, AMalformedTextNamesItsLine) {
    const std::string good = "nazwa: A\nrodzaj: R\nsrednica: 15\nkvs: 1\nprzylacze: P\nsilownik: S\n";
    std::string fiftyMore;
    for (int i = 0; i < 50; ++i) {
        fiftyMore += "; 2";
    }
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"# komentarz\n\n" + good + "\nnazwa: B\n", "line 10: the block of \"B\" has no \"rodzaj\""},
        {good + "kolor: czerwony\n", "line 7: unknown column \"kolor\""},
        {good + "kvs: 2\n", "line 7: \"kvs\" given twice"},
        {"rodzaj: R\n" + good, "line 1: \"rodzaj\" before the first \"nazwa\""},
        {good + "bez dwukropka\n", "line 7: expected \"column: entries\""},
        {"nazwa: Szesnaście znaków\n", "line 1: \"Szesnaście znaków\" is longer than 15 characters"},
        {good.substr(0, 9) + "rodzaj: Ω\n",
         "line 2: \"Ω\" holds a character that the catalogue cannot store"},
        {"nazwa: A\nkvs: 1;;2\n", "line 2: an empty entry in \"kvs\""},
        {"nazwa: A\nkvs: 1" + fiftyMore + "\n", "line 2: more than 50 entries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseSampleZawory(c.text);
            ADD_FAILURE() << "no error";
        } catch (const SampleCatalogueError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("zawory.txt ") + c.message);
        }
    }
    EXPECT_EQ(parseSampleZawory(good).front().silownik, Strings{"S"});
    EXPECT_EQ(parseSampleSilowniki("nazwa: S\nsterowanie: a ;b\nsprzezenie: c\nnapiecie: d\ndodatki: e\n")
                  .front()
                  .sterowanie,
              (Strings{"a", "b"}));
}

}  // namespace
}  // namespace duvo
