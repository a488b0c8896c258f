// What a post or a delete writes into a table file that another program (a
// second connection here) reads and changes while the table is open.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "db/DatabaseErrors.h"
#include "db/Sqlite.h"
#include "db/TTable.h"
#include "db/TableFiles.h"
#include "support/FileFaults.h"
#include "support/TempFolder.h"

namespace duvo {
namespace {

using Rows = std::vector<std::string>;

const std::string kChangedElsewhere =
    "Tabela została zmieniona przez inny program. Cofnij niezapisane zmiany, odśwież dane i spróbuj "
    "ponownie.";
const std::string kDroppedByTable =
    "Tabela nie przyjęła zapisu: jej reguły go pomijają (np. taki rekord już w niej jest).";

const char* const kRows = R"(
    INSERT INTO "Ciecze" VALUES ('Woda', 20, 998.2, 1.004);
    INSERT INTO "Ciecze" VALUES ('Etanol', 20, 789.3, 1.51);
    INSERT INTO "Ciecze" VALUES ('Glikol', 20, 1113, 16.1);
)";
const char* const kLiquids = R"(
    CREATE TABLE "Ciecze" ("Nazwa Cieczy" VARCHAR(20), "Temperatura" DECIMAL(32,10),
        "Gestosc" DECIMAL(32,10), "Lepkosc" DECIMAL(32,10));
)";
// For the insert the table drops; the other cases go without the index,
// which would keep the rowids through a VACUUM.
const char* const kUniqueLiquids = R"(
    CREATE TABLE "Ciecze" ("Nazwa Cieczy" VARCHAR(20), "Temperatura" DECIMAL(32,10),
        "Gestosc" DECIMAL(32,10), "Lepkosc" DECIMAL(32,10),
        UNIQUE ("Nazwa Cieczy", "Temperatura") ON CONFLICT IGNORE);
)";

// A name compared without regard to case: another program's change of case
// alone is still a change.
const char* const kNoCaseLiquids = R"(
    CREATE TABLE "Ciecze" ("Nazwa Cieczy" VARCHAR(20) COLLATE NOCASE, "Temperatura" DECIMAL(32,10),
        "Gestosc" DECIMAL(32,10), "Lepkosc" DECIMAL(32,10));
)";

// A liquids table open in the view, read before the other program acts.
struct SharedTable {
    explicit SharedTable(const std::string& schema = kLiquids) {
        test::makeTableFile(folder.path(), "Ciecze.db", schema + kRows);
        table.SetDatabaseName(folder.path());
        table.SetTableName("Ciecze.db");
        table.Open();
    }

    // The other program's statements, on its own connection.
    void other(const std::string& sql) const { test::makeTableFile(folder.path(), "Ciecze.db", sql); }

    Rows onDisk() const { return test::storedRows(folder.path(), "Ciecze.db"); }

    Rows inView() const { return test::rowTexts(table); }

    // The current row as the view shows it, typed values included.
    std::string shown() const {
        std::string texts;
        for (int field = 0; field < table.Fields.Count(); ++field) {
            texts += (field ? " " : "") + table.Fields[field]->AsString();
        }
        return texts;
    }

    test::TempFolder folder;
    TTable table;
};

// Another program puts a copy of the file (restored from a backup), in the
// journal mode given, in its place by a rename; where the table's name is a
// link, in place of the file it names.
void putRestoredCopyIn(const std::filesystem::path& folder, const std::string& journalMode) {
    const std::filesystem::path file = std::filesystem::canonical(folder / "Ciecze.db");
    test::makeTableFile(file.parent_path(), "Ciecze.db.new", std::string(kLiquids) + R"(
        INSERT INTO "Ciecze" VALUES ('Woda', 20, 998.2, 1.004);
        INSERT INTO "Ciecze" VALUES ('Rtęć', 20, 13534, 0.114);
        PRAGMA journal_mode = )" + journalMode + ";");
    std::filesystem::rename(file.parent_path() / "Ciecze.db.new", file);
}
void putRestoredCopy(const SharedTable& t) {
    putRestoredCopyIn(t.folder.path(), "DELETE");
}
const Rows kRestored = {"Woda 20 998,2 1,004", "Rtęć 20 13534 0,114"};

// The table's name made a link to the file, which gets another name.
void nameLinkToTheFile(const std::filesystem::path& folder) {
    std::filesystem::rename(folder / "Ciecze.db", folder / "Ciecze (dane).db");
    std::filesystem::create_symlink("Ciecze (dane).db", folder / "Ciecze.db");
}

// The message an action is refused with; empty when it is done.
std::string refusalOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EDatabaseError& e) {
        return e.what();
    }
    return "";
}

struct SharedCase {
    const char* what;
    std::function<void(SharedTable&)> otherProgram;
    std::function<void(TTable&)> view;
    // Empty when the write is done.
    std::string refusal;
    // The view after: its mode, its current row with what was typed, and the
    // stored rows it shows.
    TDataSetState state;
    std::string shown;
    Rows inView;
    Rows onDisk;
    const char* schema = kLiquids;
};

TEST(TableSharedWithAnotherProgram, AWriteLandsOnlyOnTheRowAsReadAndIsRefusedOtherwise) {
    const auto reuseLastRow = [](SharedTable& t) {
        t.other(R"(DELETE FROM "Ciecze" WHERE "Nazwa Cieczy" = 'Glikol';
                   INSERT INTO "Ciecze" VALUES ('Aceton', 20, 784, 0.41);)");
    };
    const Rows afterReuse = {"Woda 20 998,2 1,004", "Etanol 20 789,3 1,51", "Aceton 20 784 0,41"};
    const Rows original = {"Woda 20 998,2 1,004", "Etanol 20 789,3 1,51", "Glikol 20 1113 16,1"};
    const SharedCase cases[] = {
        {"reused row: a post", reuseLastRow,
         [](TTable& t) {
             t.Last();
             t.Edit();
             t.FieldByName("Temperatura")->setAsString("25");
             t.Post();
         },
         kChangedElsewhere, dsEdit, "Glikol 25 1113 16,1", original, afterReuse},
        {"reused row: a delete", reuseLastRow,
         [](TTable& t) {
             t.Last();
             t.Delete();
         },
         kChangedElsewhere, dsBrowse, "Aceton 20 784 0,41", afterReuse, afterReuse},
        {"VACUUM renumbered the rows",
         [](SharedTable& t) { t.other(R"(DELETE FROM "Ciecze" WHERE "Nazwa Cieczy" = 'Woda'; VACUUM;)"); },
         [](TTable& t) {
             t.Next();
             t.Edit();
             t.FieldByName("Gestosc")->setAsString("790");
             t.Post();
         },
         kChangedElsewhere,
         dsEdit,
         "Etanol 20 790 1,51",
         original,
         {"Etanol 20 789,3 1,51", "Glikol 20 1113 16,1"}},
        {"lost update: another field of the row",
         [](SharedTable& t) {
             t.other(R"(UPDATE "Ciecze" SET "Gestosc" = 1000 WHERE "Nazwa Cieczy" = 'Woda';)");
         },
         [](TTable& t) {
             t.Edit();
             t.FieldByName("Lepkosc")->setAsString("1,1");
             t.Post();
         },
         kChangedElsewhere,
         dsEdit,
         "Woda 20 998,2 1,1",
         original,
         {"Woda 20 1000 1,004", "Etanol 20 789,3 1,51", "Glikol 20 1113 16,1"}},
        {"lost update: the same field",
         [](SharedTable& t) {
             t.other(R"(UPDATE "Ciecze" SET "Gestosc" = 1000 WHERE "Nazwa Cieczy" = 'Woda';)");
         },
         [](TTable& t) {
             t.Edit();
             t.FieldByName("Gestosc")->setAsString("999");
             t.Post();
         },
         kChangedElsewhere,
         dsEdit,
         "Woda 20 999 1,004",
         original,
         {"Woda 20 1000 1,004", "Etanol 20 789,3 1,51", "Glikol 20 1113 16,1"}},
        {"lost update: a change of case in a column that ignores case",
         [](SharedTable& t) {
             t.other(R"(UPDATE "Ciecze" SET "Nazwa Cieczy" = 'WODA' WHERE "Nazwa Cieczy" = 'Woda';)");
         },
         [](TTable& t) {
             t.Edit();
             t.FieldByName("Nazwa Cieczy")->setAsString("Woda morska");
             t.Post();
         },
         kChangedElsewhere,
         dsEdit,
         "Woda morska 20 998,2 1,004",
         original,
         {"WODA 20 998,2 1,004", "Etanol 20 789,3 1,51", "Glikol 20 1113 16,1"},
         kNoCaseLiquids},
        {"refresh over a change",
         [](SharedTable& t) {
             t.other(R"(UPDATE "Ciecze" SET "Nazwa Cieczy" = 'Woda destyl.' WHERE rowid = 1;)");
         },
         [](TTable& t) {
             t.Edit();
             t.FieldByName("Nazwa Cieczy")->setAsString("Woda morska");
             t.Refresh();
         },
         kChangedElsewhere,
         dsEdit,
         "Woda morska 20 998,2 1,004",
         original,
         {"Woda destyl. 20 998,2 1,004", "Etanol 20 789,3 1,51", "Glikol 20 1113 16,1"}},
        {"ignored insert",
         [](SharedTable& t) { t.other(R"(INSERT INTO "Ciecze" VALUES ('Aceton', 20, 784, 0.41);)"); },
         [](TTable& t) {
             t.Append();
             t.FieldByName("Nazwa Cieczy")->setAsString("Aceton");
             t.FieldByName("Temperatura")->setAsString("20");
             t.FieldByName("Gestosc")->setAsString("790");
             t.Post();
         },
         kDroppedByTable,
         dsInsert,
         "Aceton 20 790 ",
         original,
         {"Woda 20 998,2 1,004", "Etanol 20 789,3 1,51", "Glikol 20 1113 16,1", "Aceton 20 784 0,41"},
         kUniqueLiquids},
        {"a delete of a row that is gone",
         [](SharedTable& t) { t.other(R"(DELETE FROM "Ciecze" WHERE "Nazwa Cieczy" = 'Etanol';)"); },
         [](TTable& t) {
             t.Next();
             t.Delete();
         },
         kChangedElsewhere,
         dsBrowse,
         "Glikol 20 1113 16,1",
         {"Woda 20 998,2 1,004", "Glikol 20 1113 16,1"},
         {"Woda 20 998,2 1,004", "Glikol 20 1113 16,1"}},
        {"a delete of a row in edit that another program changed",
         [](SharedTable& t) {
             t.other(R"(UPDATE "Ciecze" SET "Gestosc" = 1000 WHERE "Nazwa Cieczy" = 'Woda';)");
         },
         [](TTable& t) {
             t.Edit();
             t.FieldByName("Lepkosc")->setAsString("1,1");
             t.Delete();
         },
         kChangedElsewhere,
         dsBrowse,
         "Woda 20 1000 1,004",
         {"Woda 20 1000 1,004", "Etanol 20 789,3 1,51", "Glikol 20 1113 16,1"},
         {"Woda 20 1000 1,004", "Etanol 20 789,3 1,51", "Glikol 20 1113 16,1"}},
        {"replaced file: a post before the refresh", putRestoredCopy,
         [](TTable& t) {
             t.Edit();
             t.FieldByName("Temperatura")->setAsString("25");
             t.Post();
         },
         kChangedElsewhere, dsEdit, "Woda 25 998,2 1,004", original, kRestored},
        {"replaced file: a delete", putRestoredCopy,
         [](TTable& t) {
             t.Next();
             t.Delete();
         },
         kChangedElsewhere, dsBrowse, "Rtęć 20 13534 0,114", kRestored, kRestored},
        {"replaced file: refresh, then a post",
         putRestoredCopy,
         [](TTable& t) {
             t.Refresh();
             t.Last();
             t.Edit();
             t.FieldByName("Temperatura")->setAsString("25");
             t.Post();
         },
         "",
         dsBrowse,
         "Rtęć 25 13534 0,114",
         {"Woda 20 998,2 1,004", "Rtęć 25 13534 0,114"},
         {"Woda 20 998,2 1,004", "Rtęć 25 13534 0,114"}},
        {"another row changed: both changes kept",
         [](SharedTable& t) {
             t.other(R"(UPDATE "Ciecze" SET "Gestosc" = 1110 WHERE "Nazwa Cieczy" = 'Glikol';)");
         },
         [](TTable& t) {
             t.Edit();
             t.FieldByName("Lepkosc")->setAsString("1,1");
             t.Post();
         },
         "",
         dsBrowse,
         "Woda 20 998,2 1,1",
         {"Woda 20 998,2 1,1", "Etanol 20 789,3 1,51", "Glikol 20 1113 16,1"},
         {"Woda 20 998,2 1,1", "Etanol 20 789,3 1,51", "Glikol 20 1110 16,1"}},
        {"a new row after the last was deleted takes its rowid",
         [](SharedTable& t) { t.other(R"(DELETE FROM "Ciecze" WHERE "Nazwa Cieczy" = 'Glikol';)"); },
         [](TTable& t) {
             t.Append();
             t.FieldByName("Nazwa Cieczy")->setAsString("Aceton");
             t.Post();
         },
         "",
         dsBrowse,
         "Aceton   ",
         {"Woda 20 998,2 1,004", "Etanol 20 789,3 1,51", "Aceton   "},
         {"Woda 20 998,2 1,004", "Etanol 20 789,3 1,51", "Aceton   "}},
    };
    for (const SharedCase& c : cases) {
        SCOPED_TRACE(c.what);
        SharedTable shared(c.schema);
        ASSERT_EQ(shared.onDisk(), original);
        c.otherProgram(shared);
        EXPECT_EQ(refusalOf([&] { c.view(shared.table); }), c.refusal);
        EXPECT_EQ(shared.table.State(), c.state);
        EXPECT_EQ(shared.shown(), c.shown);
        EXPECT_EQ(shared.inView(), c.inView);
        EXPECT_EQ(shared.onDisk(), c.onDisk);
    }
}

// The refusal's way out: the edit dropped, the table read again, the edit
// made again keeps the other program's change beside it.
TEST(TableSharedWithAnotherProgram, AfterARefusalARefreshShowsTheOtherChangeAndThePostKeepsBoth) {
    SharedTable shared;
    TTable& table = shared.table;
    shared.other(R"(UPDATE "Ciecze" SET "Gestosc" = 1000 WHERE "Nazwa Cieczy" = 'Woda';)");
    table.Edit();
    table.FieldByName("Lepkosc")->setAsString("1,1");
    EXPECT_THROW(table.Refresh(), EDatabaseError);
    table.Cancel();
    table.Refresh();
    EXPECT_EQ(shared.shown(), "Woda 20 1000 1,004");
    table.Edit();
    table.FieldByName("Lepkosc")->setAsString("1,1");
    table.Post();
    EXPECT_EQ(shared.onDisk()[0], "Woda 20 1000 1,1");
}

// Another program turns the file to WAL and changes a row, which the view
// reads through that program's log (-wal); then it puts a restored copy in
// place of the file and ends, its log left beside the name because the view
// still holds the old file. Whatever the view does, the restored rows stay in
// the file.
TEST(TableSharedWithAnotherProgram, ACopyPutInPlaceOfAFileInWalModeStaysInTheFile) {
    const Rows changed = {"Woda 20 1000 1,004", "Etanol 20 789,3 1,51", "Glikol 20 1113 16,1"};
    struct Case {
        const char* what;
        // The other program still reads the old file at the refresh.
        bool otherReads;
        bool refresh;
        std::string refusal;
        Rows inView;
    };
    const Case cases[] = {
        {"refreshed, then closed", false, true, "", kRestored},
        {"closed without a refresh", false, false, "", changed},
        {"refreshed while the other program reads the old file", true, true,
         "Cannot read the table again: database is locked", changed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SharedTable shared;
        auto other = std::make_unique<SqliteDb>(shared.folder.path() / "Ciecze.db", false);
        other->exec(R"(PRAGMA journal_mode = WAL;
                       UPDATE "Ciecze" SET "Gestosc" = 1000 WHERE "Nazwa Cieczy" = 'Woda';)");
        shared.table.Refresh();
        ASSERT_EQ(shared.inView(), changed);
        putRestoredCopy(shared);
        if (c.otherReads) {
            other->exec(R"(BEGIN; SELECT count(*) FROM "Ciecze";)");
        } else {
            other.reset();
        }
        ASSERT_TRUE(std::filesystem::exists(shared.folder.path() / "Ciecze.db-wal"));
        if (c.refresh) {
            EXPECT_EQ(refusalOf([&] { shared.table.Refresh(); }), c.refusal);
        }
        EXPECT_EQ(shared.inView(), c.inView);
        other.reset();
        shared.table.Close();
        EXPECT_EQ(shared.onDisk(), kRestored);
    }
}

// Two copies of the program show a file in WAL mode when another program puts
// a copy, itself in WAL mode, in its place. Both copies' old connections use
// the log beside the name, and so does the new file's connection of a copy
// that refreshed: the log is the old file's to write out only once no copy
// holds the old file, and a refresh fails until then. A row a copy posted is
// never taken out of the new file's log by the other copy. Where the table's
// name is a link, the log is beside the file it names.
TEST(TableSharedWithAnotherProgram, TwoCopiesShowingAFileInWalModeKeepTheRowsPostedIntoItsReplacement) {
    const std::string locked = "Cannot read the table again: database is locked";
    const Rows posted = {"Woda 20 998,2 1,004", "Rtęć 20 13500 0,114"};
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "the table's name a link to the file" : "the table's name the file's");
        SharedTable first;
        if (linked) {
            first.table.Close();
            nameLinkToTheFile(first.folder.path());
            first.table.Open();
        }
        TTable second;
        second.SetDatabaseName(first.folder.path());
        second.SetTableName("Ciecze.db");
        second.Open();
        first.other(R"(PRAGMA journal_mode = WAL;
                       UPDATE "Ciecze" SET "Gestosc" = 1000 WHERE "Nazwa Cieczy" = 'Woda';)");
        first.table.Refresh();
        second.Refresh();
        putRestoredCopyIn(first.folder.path(), "WAL");
        const auto refreshAndPost = [&] {
            first.table.Refresh();
            first.table.Last();
            first.table.Edit();
            first.table.FieldByName("Gestosc")->setAsString("13500");
            first.table.Post();
        };
        const std::string firstRefusal = refusalOf(refreshAndPost);
        EXPECT_EQ(refusalOf([&] { second.Refresh(); }), locked);
        if (firstRefusal.empty()) {
            EXPECT_EQ(first.onDisk(), posted);
        }
        EXPECT_EQ(firstRefusal, locked);
        second.Close();
        EXPECT_EQ(refusalOf(refreshAndPost), "");
        first.table.Close();
        EXPECT_EQ(first.onDisk(), posted);
    }
}

// Another user's program, in a process of its own (as root), holding a change
// of the table in the log of the file in WAL mode, so that the log (-wal,
// -shm) is that user's. It takes each step when the reader tells it.
class AnotherUsersProgram {
public:
    enum Step : char {
        PutCopyInPlace = 'c',
        // Ends; SQLite leaves the log of a file renamed over as it is.
        End = 'e',
        // Ends as this program does: the log is written into the old file
        // and emptied first.
        EndWritingLogOut = 'w',
        AddRow = 'a',
        // Goes on writing the old file: a row added there, in the log.
        AddRowToOldFile = 'o',
    };

    explicit AnotherUsersProgram(const std::filesystem::path& folder) {
        int steps[2];
        int done[2];
        if (::pipe(steps) != 0 || ::pipe(done) != 0) {
            throw std::runtime_error("cannot make the pipes");
        }
        process_ = ::fork();
        if (process_ == 0) {
            ::close(steps[1]);
            ::close(done[0]);
            ::_exit(serve(folder, steps[0], done[1]));
        }
        ::close(steps[0]);
        ::close(done[1]);
        steps_ = steps[1];
        done_ = done[0];
        ready_ = process_ > 0 && heard();
    }
    ~AnotherUsersProgram() {
        ::close(steps_);
        ::close(done_);
        if (process_ > 0) {
            ::waitpid(process_, nullptr, 0);
        }
    }
    AnotherUsersProgram(const AnotherUsersProgram&) = delete;
    AnotherUsersProgram& operator=(const AnotherUsersProgram&) = delete;

    // True once the change is in the log.
    bool ready() const { return ready_; }

    // From any process forked after this one: true once the step is taken.
    bool take(Step step) const { return ::write(steps_, &step, 1) == 1 && heard(); }

private:
    static int serve(const std::filesystem::path& folder, int steps, int done) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2((folder / "Ciecze.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
                SQLITE_OK ||
            sqlite3_exec(db, R"(UPDATE "Ciecze" SET "Gestosc" = 1000 WHERE "Nazwa Cieczy" = 'Woda';)",
                         nullptr, nullptr, nullptr) != SQLITE_OK) {
            return 1;
        }
        char step = 0;
        while (::write(done, "+", 1) == 1 && ::read(steps, &step, 1) == 1) {
            if (step == PutCopyInPlace) {
                putRestoredCopyIn(folder, "WAL");
            } else if (step == End || step == EndWritingLogOut) {
                if (step == EndWritingLogOut) {
                    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
                }
                sqlite3_close(db);
                db = nullptr;
            } else if (step == AddRow) {
                test::makeTableFile(folder, "Ciecze.db",
                                    R"(INSERT INTO "Ciecze" VALUES ('Olej', 20, 870, 50);)");
            } else if (step == AddRowToOldFile &&
                       sqlite3_exec(db, R"(INSERT INTO "Ciecze" VALUES ('Olej', 20, 870, 50);)", nullptr,
                                    nullptr, nullptr) != SQLITE_OK) {
                return 1;
            }
        }
        return 0;
    }

    bool heard() const {
        char answer = 0;
        return ::read(done_, &answer, 1) == 1;
    }

    pid_t process_ = -1;
    int steps_ = -1;
    int done_ = -1;
    bool ready_ = false;
};

// A file in WAL mode that this user may only read, put in place of by
// another program: the refresh shows the new file. The log beside the name
// is the old file's: one of this user's is written out; one that another
// user's program holds a change in cannot be, and stays as it is, while the
// new file is read without it, until that program has written it out.
TEST(TableSharedWithAnotherProgram, AFileInWalModeOpenOnlyForReadingIsRefreshedAfterItsReplacement) {
    test::TempFolder folder;
    const std::filesystem::path folderPath = folder.path();
    test::makeTableFile(folderPath, "Ciecze.db",
                        std::string(kLiquids) + kRows + "PRAGMA journal_mode = WAL;");
    std::filesystem::permissions(folderPath / "Ciecze.db", std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::group_read |
                                                               std::filesystem::perms::others_read);
    int status = test::runAsOwnerOf(folderPath, [folderPath] {
        TTable table;
        table.SetDatabaseName(folderPath);
        table.SetTableName("Ciecze.db");
        table.Open();
        putRestoredCopyIn(folderPath, "WAL");
        return refusalOf([&] { table.Refresh(); }).empty() && test::rowTexts(table) == kRestored ? 0 : 1;
    });
    EXPECT_EQ(status, 0);

    if (::geteuid() != 0) {
        GTEST_SKIP() << "another user's log needs another user: the tests run as root for it";
    }
    using Step = AnotherUsersProgram::Step;
    // The reader's refresh, among the other program's steps.
    constexpr char kRefresh = 'R';
    const Rows changed = {"Woda 20 1000 1,004", "Etanol 20 789,3 1,51", "Glikol 20 1113 16,1"};
    Rows added = kRestored;
    added.push_back("Olej 20 870 50");
    // How the reader names the table.
    enum class Naming { File, LinkToTheFile, FolderAfterTwoSlashes };
    struct Case {
        const char* what;
        std::vector<char> steps;
        Rows inView;
        Naming naming = Naming::File;
    };
    const Case cases[] = {
        {"the other program ended before the refreshes",
         {Step::PutCopyInPlace, Step::End, kRefresh, kRefresh},
         kRestored},
        {"the other program ends after the refresh, its log written out, then adds a row",
         {Step::PutCopyInPlace, kRefresh, Step::EndWritingLogOut, Step::AddRow, kRefresh},
         added},
        {"the other program adds a row to the old file after the refresh, then ends",
         {Step::PutCopyInPlace, kRefresh, Step::AddRowToOldFile, kRefresh, Step::End, kRefresh},
         kRestored},
        {"the table's name a link to the file",
         {Step::PutCopyInPlace, Step::End, kRefresh, kRefresh},
         kRestored,
         Naming::LinkToTheFile},
        // A path that POSIX lets begin so, which a URI would take for a host.
        {"the folder's path beginning with two slashes",
         {Step::PutCopyInPlace, Step::End, kRefresh, kRefresh},
         kRestored,
         Naming::FolderAfterTwoSlashes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder temp;
        // Characters that a URI of the file would have to escape.
        const std::filesystem::path sharedPath = temp.path() / "DUVO 2010 #1?%";
        std::filesystem::create_directory(sharedPath);
        std::filesystem::permissions(temp.path(),
                                     std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
        std::filesystem::permissions(sharedPath, std::filesystem::perms::all);
        test::makeTableFile(sharedPath, "Ciecze.db",
                            std::string(kLiquids) + kRows + "PRAGMA journal_mode = WAL;");
        if (c.naming == Naming::LinkToTheFile) {
            nameLinkToTheFile(sharedPath);
        }
        const AnotherUsersProgram other(sharedPath);
        ASSERT_TRUE(other.ready());
        // The step that went wrong, counted from 1; 100 when the change in
        // the log is not shown at first, 101 when the rows at the end are
        // not those expected; 0 when all went well.
        const int failed = test::runAsNobody([&] {
            TTable table;
            table.SetDatabaseName(c.naming == Naming::FolderAfterTwoSlashes
                                      ? std::filesystem::path("/" + sharedPath.string())
                                      : sharedPath);
            table.SetTableName("Ciecze.db");
            table.Open();
            if (test::rowTexts(table) != changed) {
                return 100;
            }
            for (size_t i = 0; i < c.steps.size(); ++i) {
                const bool taken = c.steps[i] == kRefresh ? refusalOf([&] { table.Refresh(); }).empty()
                                                          : other.take(static_cast<Step>(c.steps[i]));
                if (!taken) {
                    return static_cast<int>(i) + 1;
                }
            }
            return test::rowTexts(table) == c.inView ? 0 : 101;
        });
        EXPECT_EQ(failed, 0);
    }
}

// A row another program wrote: a name in Windows-1250 bytes ("Gęsty olej")
// and a whole number past 2^53, which a double cannot hold.
TEST(TableFieldWrites, APostWritesOnlyTheFieldsItChangedAndNothingWhenNoneChanged) {
    test::TempFolder folder;
    test::makeTableFile(folder.path(), "Ciecze.db", R"(
        CREATE TABLE "Ciecze" ("Nazwa Cieczy" VARCHAR(20), "Gestosc" DECIMAL(32,10), "Cos1" DECIMAL(32,10));
        INSERT INTO "Ciecze" VALUES (CAST(X'47EA737479206F6C656A' AS TEXT), 870.5, 9007199254740993);
    )");
    TTable table;
    table.SetDatabaseName(folder.path());
    table.SetTableName("Ciecze.db");
    table.Open();
    EXPECT_EQ(table.FieldByName("Nazwa Cieczy")->AsString(), "G?sty olej");

    SqliteDb other(folder.path() / "Ciecze.db", false);
    auto stored = [&] {
        SqliteStatement select = other.prepare(
            R"(SELECT typeof("Nazwa Cieczy") || ' ' || hex("Nazwa Cieczy") || ' ' || quote("Gestosc") || ' ' ||
                      quote("Cos1") FROM "Ciecze")");
        select.step();
        return select.columnText(0);
    };
    auto writes = [&] {
        SqliteStatement version = other.prepare("PRAGMA data_version");
        version.step();
        return version.columnInt64(0);
    };

    struct Step {
        const char* what;
        const char* field;
        const char* typed;
        bool written;
        const char* stored;
    };
    const Step steps[] = {
        {"nothing typed", nullptr, nullptr, false, "text 47EA737479206F6C656A 870.5 9007199254740993"},
        {"the value it holds typed", "Gestosc", "870,5", false,
         "text 47EA737479206F6C656A 870.5 9007199254740993"},
        {"a number changed", "Gestosc", "880", true, "text 47EA737479206F6C656A 880 9007199254740993"},
        {"the name changed", "Nazwa Cieczy", "Gęsty olej", true,
         "text 47C499737479206F6C656A 880 9007199254740993"},
    };
    std::int64_t version = writes();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        table.Edit();
        if (step.field) {
            table.FieldByName(step.field)->setAsString(step.typed);
        }
        table.Post();
        EXPECT_EQ(writes() != version, step.written);
        version = writes();
        EXPECT_EQ(stored(), step.stored);
    }
    EXPECT_EQ(table.FieldByName("Nazwa Cieczy")->AsString(), "Gęsty olej");
}

// Another program cut a name of a UTF-16 file at 20 units, halfway through a
// surrogate pair ("Olej słonecznikowy " and half of U+1F33B), which no UTF-8
// text holds: the row still takes an edit and a delete, and that program's
// later change of the half is still a change. So does a name that begins with
// U+FEFF (imported from a text file with its byte-order mark), in either byte
// order.
TEST(TableFieldWrites, ATextOfAUtf16FileIsComparedUnitForUnit) {
    const char* const cut = "CAST(substr(CAST('Olej słonecznikowy 🌻' AS BLOB), 1, 40) AS TEXT)";
    const char* const marked = "char(65279) || 'Olej'";
    const std::string olej = "4F006C0065006A002000730042016F006E00650063007A006E0069006B006F00770079002000";
    const auto editDensity = [](TTable& t) {
        t.Edit();
        t.FieldByName("Gestosc")->setAsString("915");
        t.Post();
    };
    const auto deleteRow = [](TTable& t) { t.Delete(); };
    struct Case {
        const char* what;
        const char* encoding;
        const char* name;
        const char* otherProgram;
        std::function<void(TTable&)> view;
        std::string refusal;
        // The row as the file then holds it: its name's bytes and its
        // density; empty when it is gone.
        std::string stored;
    };
    const Case cases[] = {
        {"a number of the cut row edited", "UTF-16le", cut, "", editDensity, "", olej + "3CD8 915"},
        {"the cut row deleted", "UTF-16le", cut, "", deleteRow, "", ""},
        {"the half replaced by U+FFFD", "UTF-16le", cut,
         R"(UPDATE "Ciecze" SET "Nazwa Cieczy" = 'Olej słonecznikowy ' || char(65533) WHERE rowid = 1;)",
         editDensity, kChangedElsewhere, olej + "FDFF 920"},
        {"a number of the marked row edited", "UTF-16le", marked, "", editDensity, "",
         "FFFE4F006C0065006A00 915"},
        {"a number of the marked row edited, big-endian", "UTF-16be", marked, "", editDensity, "",
         "FEFF004F006C0065006A 915"},
        {"the marked row deleted, big-endian", "UTF-16be", marked, "", deleteRow, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SharedTable shared(std::string("PRAGMA encoding = '") + c.encoding + "';" + kLiquids +
                           R"(INSERT INTO "Ciecze" VALUES ()" + c.name + ", 20, 920, 60);");
        ASSERT_EQ(shared.table.RecordCount(), 4);
        shared.other(c.otherProgram);
        EXPECT_EQ(refusalOf([&] { c.view(shared.table); }), c.refusal);
        SqliteDb file(shared.folder.path() / "Ciecze.db", false);
        SqliteStatement select =
            file.prepare(R"(SELECT hex("Nazwa Cieczy") || ' ' || "Gestosc" FROM "Ciecze" WHERE rowid = 1)");
        EXPECT_EQ(select.step() ? select.columnText(0) : "", c.stored);
    }
}

// Another program's rules may change a row as it is written (here a trigger
// that trims the name): the view shows the row as the file then holds it, and
// the next edit of the row lands.
TEST(TableFieldWrites, ARowIsShownAsTheFileHoldsItAfterThePostAndTakesTheNextEdit) {
    SharedTable shared(std::string(kLiquids) + R"(
        CREATE TRIGGER "trim new" AFTER INSERT ON "Ciecze" BEGIN
            UPDATE "Ciecze" SET "Nazwa Cieczy" = trim("Nazwa Cieczy") WHERE rowid = new.rowid;
        END;
        CREATE TRIGGER "trim changed" AFTER UPDATE OF "Nazwa Cieczy" ON "Ciecze" BEGIN
            UPDATE "Ciecze" SET "Nazwa Cieczy" = trim("Nazwa Cieczy") WHERE rowid = new.rowid;
        END;
    )");
    TTable& table = shared.table;
    struct Step {
        const char* what;
        bool append;
        const char* field;
        const char* typed;
        const char* shown;
    };
    const Step steps[] = {
        {"a new row", true, "Nazwa Cieczy", " Aceton ", "Aceton   "},
        {"a number of the new row", false, "Gestosc", "784", "Aceton  784 "},
        {"its name", false, "Nazwa Cieczy", " Benzen ", "Benzen  784 "},
        {"a number after the name", false, "Lepkosc", "0,65", "Benzen  784 0,65"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.append ? table.Append() : table.Edit();
        table.FieldByName(step.field)->setAsString(step.typed);
        EXPECT_NO_THROW(table.Post());
        EXPECT_EQ(shared.shown(), step.shown);
        EXPECT_EQ(shared.inView(), shared.onDisk());
    }
}

}  // namespace
}  // namespace duvo
