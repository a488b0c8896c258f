#include "catalogue/CatalogueOperations.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/CatalogueEdits.h"
#include "catalogue/CatalogueFiles.h"
#include "catalogue/CatalogueLists.h"
#include "common/InstallFolder.h"
#include "support/CatalogueFixtures.h"
#include "support/FileFaults.h"
#include "support/LockWaits.h"
#include "support/TempFolder.h"

namespace duvo {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

class CatalogueOperations : public ::testing::Test {
protected:
    CatalogueOperations() { fs::create_directory(includeFolder(folder.path())); }

    fs::path zawory() const { return zaworyPath(folder.path()); }
    fs::path silowniki() const { return silownikiPath(folder.path()); }

    template <class Image>
    Image fileImage(const fs::path& file) const {
        Image image;
        EXPECT_EQ(readCatalogue(file, image), ReadStatus::ok);
        return image;
    }

    test::TempFolder folder;
};

TEST_F(CatalogueOperations, TheFirstAppendCreatesAWholeFileWithTheNewTypeInRecordZero) {
    ZaworyImage image;
    testing::internal::CaptureStderr();
    ASSERT_EQ(appendZawor(zawory(), image, test::zaworEntry(42)), ChangeResult::done);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot open output file.\n");
    EXPECT_EQ(fs::file_size(zawory()), 1'500'000u);
    ZaworyImage expected;
    appendTo(expected, test::zaworEntry(42));
    EXPECT_EQ(fileImage<ZaworyImage>(zawory()), expected);
    EXPECT_EQ(image, expected);

    SilownikiImage actuators;
    testing::internal::CaptureStderr();
    ASSERT_EQ(appendSilownik(silowniki(), actuators, test::silownikEntry(1)), ChangeResult::done);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(fs::file_size(silowniki()), 675'000u);
    EXPECT_EQ(namesOfAllRecords(fileImage<SilownikiImage>(silowniki())), Strings{"S1"});
}

TEST_F(CatalogueOperations, AnAppendFillsRecordNOfTheFileAsItIsNow) {
    test::writeFileBytes(zawory(), test::imageBytes(test::zaworyWith(7)));
    // The window's image is older than the file.
    ZaworyImage stale = test::zaworyWith(2);
    ASSERT_EQ(appendZawor(zawory(), stale, test::zaworEntry(77)), ChangeResult::done);
    EXPECT_EQ(fs::file_size(zawory()), 1'500'000u);
    ZaworyImage file = fileImage<ZaworyImage>(zawory());
    EXPECT_EQ(inUseCount(file), 8u);
    EXPECT_EQ(recordName(file[7]), "Z77");
    EXPECT_EQ(stale, file);
}

TEST_F(CatalogueOperations, AFullCatalogueTakesNoAppendAndKeepsItsFile) {
    std::string full = test::imageBytes(test::silownikiWith(300, 1));
    test::writeFileBytes(silowniki(), full);
    SilownikiImage image;
    EXPECT_EQ(appendSilownik(silowniki(), image, test::silownikEntry(300)), ChangeResult::full);
    EXPECT_EQ(test::readFileBytes(silowniki()), full);
}

TEST_F(CatalogueOperations, DeleteRewriteAndRenameChangeTheFile) {
    ZaworyImage stored = test::zaworyWith(4);
    setCellText(stored[3].rows[0], ZaworColumn::nazwa, "Z1");
    test::writeFileBytes(zawory(), test::imageBytes(stored));
    ZaworyImage image;

    ASSERT_EQ(rewriteColumn(zawory(), image, "Z1", ZaworColumn::rodzaj, {"Kątowy"}), ChangeResult::done);
    ZaworyImage file = fileImage<ZaworyImage>(zawory());
    EXPECT_EQ(columnEntries(file[1], ZaworColumn::rodzaj), Strings{"Kątowy"});
    EXPECT_EQ(columnEntries(file[3], ZaworColumn::rodzaj), Strings{"Kątowy"});
    EXPECT_EQ(image, file);

    ASSERT_EQ(renameRecord(zawory(), image, "Z1", "Z-jeden"), ChangeResult::done);
    EXPECT_EQ(namesInUse(fileImage<ZaworyImage>(zawory())), (Strings{"Z0", "Z-jeden", "Z2", "Z-jeden"}));

    ASSERT_EQ(deleteRecord(zawory(), image, "Z-jeden"), ChangeResult::done);
    EXPECT_EQ(namesInUse(fileImage<ZaworyImage>(zawory())), (Strings{"Z0", "Z-jeden", "Z2"}));
    EXPECT_EQ(fs::file_size(zawory()), 1'500'000u);

    // Nothing to change: the file is not touched.
    std::string before = test::readFileBytes(zawory());
    EXPECT_EQ(deleteRecord(zawory(), image, "Z9"), ChangeResult::notFound);
    EXPECT_EQ(rewriteColumn(zawory(), image, "Z9", ZaworColumn::kvs, {"1"}), ChangeResult::notFound);
    EXPECT_EQ(renameRecord(zawory(), image, "Z0", ""), ChangeResult::emptyName);
    EXPECT_EQ(test::readFileBytes(zawory()), before);
}

TEST_F(CatalogueOperations, AChangeThatWouldReachSeveralRecordsAsksFirst) {
    ZaworyImage stored = test::zaworyWith(4);
    setCellText(stored[3].rows[0], ZaworColumn::nazwa, "Z1");
    const std::string bytes = test::imageBytes(stored);
    test::writeFileBytes(zawory(), bytes);
    ZaworyImage image;
    std::vector<std::size_t> asked;
    auto answer = [&](bool yes) {
        return [&asked, yes](std::size_t records) {
            asked.push_back(records);
            return yes;
        };
    };

    EXPECT_EQ(rewriteColumn(zawory(), image, "Z1", ZaworColumn::kvs, {"5"}, answer(false)),
              ChangeResult::declined);
    EXPECT_EQ(renameRecord(zawory(), image, "Z1", "Nowy", NameRule::anyName, answer(false)),
              ChangeResult::declined);
    EXPECT_EQ(test::readFileBytes(zawory()), bytes);
    EXPECT_EQ(asked, (std::vector<std::size_t>{2, 2}));

    // One record of the name: nothing to ask.
    asked.clear();
    ASSERT_EQ(rewriteColumn(zawory(), image, "Z2", ZaworColumn::kvs, {"5"}, answer(false)),
              ChangeResult::done);
    EXPECT_TRUE(asked.empty());

    ASSERT_EQ(rewriteColumn(zawory(), image, "Z1", ZaworColumn::kvs, {"7"}, answer(true)),
              ChangeResult::done);
    ZaworyImage file = fileImage<ZaworyImage>(zawory());
    EXPECT_EQ(columnEntries(file[1], ZaworColumn::kvs), Strings{"7"});
    EXPECT_EQ(columnEntries(file[3], ZaworColumn::kvs), Strings{"7"});
    EXPECT_EQ(columnEntries(file[2], ZaworColumn::kvs), Strings{"5"});
}

TEST_F(CatalogueOperations, TheAddWindowsAppendOnlyANewNameAndSayWhenItIsTaken) {
    test::writeFileBytes(silowniki(), test::imageBytes(test::silownikiWith(3)));
    const std::string bytes = test::readFileBytes(silowniki());
    SilownikiImage image;
    EXPECT_EQ(appendSilownik(silowniki(), image, test::silownikEntry(2), NameRule::newName),
              ChangeResult::nameTaken);
    EXPECT_EQ(test::readFileBytes(silowniki()), bytes);
    EXPECT_EQ(renameRecord(silowniki(), image, "S0", "S1", NameRule::newName), ChangeResult::nameTaken);
    EXPECT_EQ(test::readFileBytes(silowniki()), bytes);
    ASSERT_EQ(appendSilownik(silowniki(), image, test::silownikEntry(7), NameRule::newName),
              ChangeResult::done);
    EXPECT_EQ(namesInUse(fileImage<SilownikiImage>(silowniki())), (Strings{"S0", "S1", "S2", "S7"}));
}

TEST_F(CatalogueOperations, AnActuatorRenamedOrDeletedStaysNamedInTheValves) {
    ZaworEntry valve = test::zaworEntry(1);
    valve.silownik = {"S0", "S1"};
    ZaworyImage valves;
    testing::internal::CaptureStderr();
    ASSERT_EQ(appendZawor(zawory(), valves, valve), ChangeResult::done);
    testing::internal::GetCapturedStderr();
    test::writeFileBytes(silowniki(), test::imageBytes(test::silownikiWith(2)));
    std::string valveFile = test::readFileBytes(zawory());

    SilownikiImage actuators;
    ASSERT_EQ(renameRecord(silowniki(), actuators, "S0", "S-zero"), ChangeResult::done);
    ASSERT_EQ(deleteRecord(silowniki(), actuators, "S1"), ChangeResult::done);
    EXPECT_EQ(namesInUse(fileImage<SilownikiImage>(silowniki())), Strings{"S-zero"});
    EXPECT_EQ(test::readFileBytes(zawory()), valveFile);
    EXPECT_EQ(columnEntries(fileImage<ZaworyImage>(zawory())[0], ZaworColumn::silownik),
              (Strings{"S0", "S1"}));
}

TEST_F(CatalogueOperations, TwoWindowsChangingOneFileLoseNoRecord) {
    test::writeFileBytes(silowniki(), test::imageBytes(test::silownikiWith(5)));
    SilownikiImage catalogueWindow = fileImage<SilownikiImage>(silowniki());
    SilownikiImage addWindow = fileImage<SilownikiImage>(silowniki());

    ASSERT_EQ(deleteRecord(silowniki(), catalogueWindow, "S1"), ChangeResult::done);
    ASSERT_EQ(appendSilownik(silowniki(), addWindow, test::silownikEntry(9)), ChangeResult::done);
    EXPECT_EQ(namesInUse(fileImage<SilownikiImage>(silowniki())), (Strings{"S0", "S4", "S2", "S3", "S9"}));
}

// Two programs, each with its data folder, share one catalogue through links
// and append at the same moment: every append that either reports done is in
// the file.
TEST_F(CatalogueOperations, TwoProgramsAppendingToOneSharedFileAtOnceLoseNoType) {
    constexpr int kAppends = 50;
    test::TempFolder shared;
    test::TempFolder other;
    const fs::path catalogue = shared.path() / "Silowniki.tab";
    test::writeFileBytes(catalogue, test::imageBytes(test::silownikiWith(2)));
    fs::create_directory(includeFolder(other.path()));
    fs::create_symlink(catalogue, silowniki());
    fs::create_symlink(catalogue, silownikiPath(other.path()));

    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    // Each program gives the number of its appends that were done.
    auto program = [&](const fs::path& file, int firstSeed) {
        pid_t child = ::fork();
        if (child == 0) {
            ::close(start[1]);
            char go;
            if (::read(start[0], &go, 1) != 0) {
                ::_exit(255);
            }
            int done = 0;
            SilownikiImage image;
            for (int i = 0; i < kAppends; ++i) {
                done += appendSilownik(file, image, test::silownikEntry(firstSeed + i)) == ChangeResult::done;
            }
            ::_exit(done);
        }
        return child;
    };
    const pid_t first = program(silowniki(), 100);
    const pid_t second = program(silownikiPath(other.path()), 200);
    ::close(start[0]);
    ::close(start[1]);
    for (pid_t child : {first, second}) {
        int status = -1;
        ASSERT_GT(child, 0);
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), kAppends);
    }

    Strings expected{"S0", "S1"};
    for (int seed : {100, 200}) {
        for (int i = 0; i < kAppends; ++i) {
            expected.push_back("S" + std::to_string(seed + i));
        }
    }
    Strings stored = namesInUse(fileImage<SilownikiImage>(catalogue));
    std::sort(stored.begin(), stored.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(stored, expected);
    EXPECT_TRUE(fs::is_symlink(silowniki()));
    EXPECT_TRUE(fs::is_symlink(silownikiPath(other.path())));
    EXPECT_EQ(std::distance(fs::directory_iterator(shared.path()), fs::directory_iterator()), 1);
}

// While a change asks whether to change several records of one name, another
// program changes the file at once instead of waiting for the answer. The
// asking change then works on the file as that change left it, and asks again
// when the number of records of the name changed.
TEST_F(CatalogueOperations, AChangeAsksWithoutKeepingAnotherProgramWaiting) {
    struct Case {
        const char* name;
        const char* appended;
        std::vector<std::size_t> asked;
        Strings changed;
    };
    const Case cases[] = {
        {"another name appended", "Z9", {2}, {"Z1", "Z1"}},
        {"one more record of the name appended", "Z1", {2, 3}, {"Z1", "Z1", "Z1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZaworyImage stored = test::zaworyWith(4);
        setCellText(stored[3].rows[0], ZaworColumn::nazwa, "Z1");
        test::writeFileBytes(zawory(), test::imageBytes(stored));

        int questions[2];
        int answers[2];
        ASSERT_EQ(::pipe(questions), 0);
        ASSERT_EQ(::pipe(answers), 0);
        // The asking change runs in a process of its own, as its lock would go
        // to every process forked while it is held.
        const pid_t asking = ::fork();
        ASSERT_GE(asking, 0);
        if (asking == 0) {
            ::close(questions[0]);
            ::close(answers[1]);
            auto confirm = [&](std::size_t records) {
                char count = static_cast<char>(records);
                char answer = 0;
                return ::write(questions[1], &count, 1) == 1 && ::read(answers[0], &answer, 1) == 1;
            };
            ZaworyImage image;
            ::_exit(rewriteColumn(zawory(), image, "Z1", ZaworColumn::kvs, {"7"}, confirm) ==
                            ChangeResult::done
                        ? 0
                        : 1);
        }
        ::close(questions[1]);
        ::close(answers[0]);

        std::vector<std::size_t> asked;
        bool otherEnded = false;
        char count = 0;
        while (::read(questions[0], &count, 1) == 1) {
            asked.push_back(static_cast<std::size_t>(count));
            if (asked.size() == 1) {
                const pid_t other = ::fork();
                ASSERT_GE(other, 0);
                if (other == 0) {
                    ZaworEntry entry = test::zaworEntry(9);
                    entry.nazwa = c.appended;
                    ZaworyImage image;
                    ::_exit(appendZawor(zawory(), image, entry) == ChangeResult::done ? 0 : 1);
                }
                int status = 0;
                otherEnded = test::endsWithoutWaitingForALock(other, status);
                if (!otherEnded) {
                    // It goes on once the question is answered.
                    ASSERT_EQ(::write(answers[1], "y", 1), 1);
                    ASSERT_EQ(::waitpid(other, &status, 0), other);
                    continue;
                }
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
            ASSERT_EQ(::write(answers[1], "y", 1), 1);
        }
        ::close(questions[0]);
        ::close(answers[1]);
        int status = 0;
        ASSERT_EQ(::waitpid(asking, &status, 0), asking);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_TRUE(otherEnded) << "the other program waited for the answer";
        EXPECT_EQ(asked, c.asked);

        ZaworyImage file = fileImage<ZaworyImage>(zawory());
        ASSERT_EQ(inUseCount(file), 5u);
        EXPECT_EQ(recordName(file[4]), c.appended);
        Strings changed;
        for (std::size_t r = 0; r < 5; ++r) {
            if (columnEntries(file[r], ZaworColumn::kvs) == Strings{"7"}) {
                changed.push_back(recordName(file[r]));
            }
        }
        EXPECT_EQ(changed, c.changed);
    }
}

TEST_F(CatalogueOperations, InvalidUtf8IsStoredAsQuestionMarksAndHidesNoRecordOrEntry) {
    struct Case {
        const char* name;
        std::string text;
        std::string stored;
    };
    const Case cases[] = {
        {"overlong NUL", "\xC0\x80Zawór", "?Zawór"},  {"overlong NUL alone", "\xC0\x80", "?"},
        {"overlong tab", "\xC0\x89Zawór", "?Zawór"},  {"lone continuation bytes", "\x80\xBFZawór", "??Zawór"},
        {"surrogate", "\xED\xA0\x80Zawór", "?Zawór"}, {"truncated", "Zawór\xE2\x82", "Zawór?"},
    };
    const std::string old = test::imageBytes(test::zaworyWith(3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);

        test::writeFileBytes(zawory(), old);
        ZaworyImage image;
        ZaworEntry entry = test::zaworEntry(7);
        entry.nazwa = c.text;
        entry.przylacze = {c.text, "Gwint"};
        ASSERT_EQ(appendZawor(zawory(), image, entry), ChangeResult::done);
        ZaworyImage file = fileImage<ZaworyImage>(zawory());
        EXPECT_EQ(namesInUse(file), (Strings{"Z0", "Z1", "Z2", c.stored}));
        EXPECT_EQ(columnEntries(file[3], ZaworColumn::przylacze), (Strings{c.stored, "Gwint"}));
        EXPECT_EQ(columnEntries(file[3], ZaworColumn::kvs), entry.kvs);
        // Nothing else moved: the file is the old one with the type as stored appended.
        ZaworEntry storedEntry = entry;
        storedEntry.nazwa = c.stored;
        storedEntry.przylacze = {c.stored, "Gwint"};
        ZaworyImage appended = test::zaworyWith(3);
        ASSERT_EQ(appendTo(appended, storedEntry), ChangeResult::done);
        EXPECT_EQ(file, appended);

        test::writeFileBytes(zawory(), old);
        ASSERT_EQ(renameRecord(zawory(), image, "Z1", c.text), ChangeResult::done);
        file = fileImage<ZaworyImage>(zawory());
        EXPECT_EQ(namesInUse(file), (Strings{"Z0", c.stored, "Z2"}));
        ZaworyImage renamed = test::zaworyWith(3);
        ASSERT_EQ(renameIn(renamed, "Z1", c.stored), ChangeResult::done);
        EXPECT_EQ(file, renamed);

        test::writeFileBytes(zawory(), old);
        ASSERT_EQ(rewriteColumn(zawory(), image, "Z2", ZaworColumn::przylacze, {c.text, "Kołnierz"}),
                  ChangeResult::done);
        file = fileImage<ZaworyImage>(zawory());
        EXPECT_EQ(columnEntries(file[2], ZaworColumn::przylacze), (Strings{c.stored, "Kołnierz"}));
        // Nothing else moved: the file is the old one with that column rewritten.
        ZaworyImage expected = test::zaworyWith(3);
        ASSERT_EQ(rewriteColumnIn(expected, "Z2", ZaworColumn::przylacze, {c.stored, "Kołnierz"}),
                  ChangeResult::done);
        EXPECT_EQ(file, expected);
    }
}

TEST_F(CatalogueOperations, ANameOrAnEntryIsEmptyByWhatItsCellWouldKeep) {
    const std::string old = test::imageBytes(test::zaworyWith(3));
    test::writeFileBytes(zawory(), old);
    ZaworyImage image;
    for (const std::string& name : {std::string(), std::string("\0Zawór", 7), std::string("\0", 1)}) {
        ZaworEntry entry = test::zaworEntry(7);
        entry.nazwa = name;
        EXPECT_EQ(appendZawor(zawory(), image, entry), ChangeResult::emptyName);
        EXPECT_EQ(renameRecord(zawory(), image, "Z1", name), ChangeResult::emptyName);
    }
    EXPECT_EQ(test::readFileBytes(zawory()), old);

    ASSERT_EQ(rewriteColumn(zawory(), image, "Z0", ZaworColumn::przylacze,
                            {"A", std::string("\0B", 2), "\xC0\x80", "C", std::string("D\0E", 3)}),
              ChangeResult::done);
    EXPECT_EQ(columnEntries(fileImage<ZaworyImage>(zawory())[0], ZaworColumn::przylacze),
              (Strings{"A", "?", "C", "D"}));
}

// Every operation, run on a file that it cannot read.
struct Operation {
    const char* name;
    std::function<ChangeResult(const fs::path&, ZaworyImage&)> run;
};

const Operation kOperations[] = {
    {"append", [](const fs::path& f, ZaworyImage& im) { return appendZawor(f, im, test::zaworEntry(9)); }},
    {"delete", [](const fs::path& f, ZaworyImage& im) { return deleteRecord(f, im, "Z0"); }},
    {"column rewrite",
     [](const fs::path& f, ZaworyImage& im) { return rewriteColumn(f, im, "Z0", ZaworColumn::kvs, {"1"}); }},
    {"rename", [](const fs::path& f, ZaworyImage& im) { return renameRecord(f, im, "Z0", "Nowa"); }},
};

TEST_F(CatalogueOperations, AFileThatExistsButCannotBeReadIsNeverOverwritten) {
    struct Place {
        const char* name;
        void (*make)(const fs::path&);
    };
    const Place places[] = {
        {"folder in its place", [](const fs::path& f) { fs::create_directory(f); }},
        {"link to itself", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }},
    };
    for (const Place& place : places) {
        for (const Operation& op : kOperations) {
            SCOPED_TRACE(std::string(place.name) + ", " + op.name);
            test::TempFolder install;
            fs::path f = install.path() / "Zawory.tab";
            place.make(f);
            fs::file_type kind = fs::symlink_status(f).type();
            ZaworyImage image = test::zaworyWith(3);
            ZaworyImage before = image;
            testing::internal::CaptureStderr();
            EXPECT_EQ(op.run(f, image), ChangeResult::readFailed);
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot open output file.\n");
            EXPECT_EQ(image, before);
            EXPECT_EQ(fs::symlink_status(f).type(), kind);
            EXPECT_EQ(std::distance(fs::directory_iterator(install.path()), fs::directory_iterator()), 1);
        }
    }
}

TEST_F(CatalogueOperations, AnUnreadableFileStopsEveryOperation) {
    std::string old = test::imageBytes(test::zaworyWith(3));
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.name);
        test::TempFolder install;
        fs::path f = install.path() / "Zawory.tab";
        test::writeFileBytes(f, old);
        fs::permissions(f, fs::perms::owner_write);
        int status = test::runAsOwnerOf(install.path(), [&] {
            ZaworyImage image = test::zaworyWith(2);
            testing::internal::CaptureStderr();
            ChangeResult result = op.run(f, image);
            bool told = testing::internal::GetCapturedStderr() == "Cannot open output file.\n";
            return result == ChangeResult::readFailed && told && image == test::zaworyWith(2) ? 0 : 1;
        });
        EXPECT_EQ(status, 0);
        fs::permissions(f, fs::perms::owner_read);
        EXPECT_EQ(test::readFileBytes(f), old);
    }
}

TEST_F(CatalogueOperations, OnlyTheAppendGoesOnWhenTheFileIsMissing) {
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.name);
        test::TempFolder install;
        fs::path f = install.path() / "Zawory.tab";
        ZaworyImage image = test::zaworyWith(3);
        testing::internal::CaptureStderr();
        ChangeResult result = op.run(f, image);
        testing::internal::GetCapturedStderr();
        if (std::string(op.name) == "append") {
            // The image the window held is what the new file starts from.
            EXPECT_EQ(result, ChangeResult::done);
            EXPECT_EQ(namesInUse(fileImage<ZaworyImage>(f)), (Strings{"Z0", "Z1", "Z2", "Z9"}));
        } else {
            EXPECT_EQ(result, ChangeResult::readFailed);
            EXPECT_FALSE(fs::exists(f));
        }
    }
}

TEST_F(CatalogueOperations, AFailedWriteLeavesTheFileAndTheImageHoldsWhatWasRead) {
    std::string old = test::imageBytes(test::zaworyWith(3, 50));
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.name);
        test::writeFileBytes(zawory(), old);
        ZaworyImage image;
        ChangeResult result;
        {
            test::FileSizeLimit limit(50'000);
            testing::internal::CaptureStderr();
            result = op.run(zawory(), image);
            testing::internal::GetCapturedStderr();
        }
        EXPECT_EQ(result, ChangeResult::writeFailed);
        EXPECT_EQ(test::readFileBytes(zawory()), old);
        EXPECT_EQ(test::imageBytes(image), old);
        EXPECT_EQ(
            std::distance(fs::directory_iterator(includeFolder(folder.path())), fs::directory_iterator()), 1);
    }
}

}  // namespace
}  // namespace duvo
