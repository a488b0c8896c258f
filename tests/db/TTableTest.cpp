#include "db/TTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "db/DatabaseErrors.h"
#include "db/TableFiles.h"
#include "support/TempFolder.h"

namespace duvo {
namespace {

class LiquidsTable : public ::testing::Test {
protected:
    void SetUp() override {
        test::makeLiquids(folder.path());
        table.SetDatabaseName(folder.path());
        table.SetTableName("Ciecze.db");
        table.Open();
    }

    // The same file as a second program (or a later start) sees it.
    std::vector<std::string> namesOnDisk() {
        TTable other;
        other.SetDatabaseName(folder.path());
        other.SetTableName("Ciecze.db");
        other.Open();
        std::vector<std::string> names;
        for (other.First(); !other.Eof(); other.Next()) {
            names.push_back(other.FieldByName("Nazwa Cieczy")->AsString() + " " +
                            other.FieldByName("Temperatura")->AsString());
        }
        return names;
    }

    std::string name() { return table.FieldByName("Nazwa Cieczy")->AsString(); }

    test::TempFolder folder;
    TTable table;
};

TEST_F(LiquidsTable, OpensOnTheFirstRowWithTheFieldsOfTheFile) {
    ASSERT_TRUE(table.Active());
    EXPECT_EQ(table.State(), dsBrowse);
    EXPECT_EQ(table.RecordCount(), 4);
    EXPECT_EQ(table.RecNo(), 1);
    EXPECT_TRUE(table.Bof());
    EXPECT_FALSE(table.Eof());
    ASSERT_EQ(table.Fields.Count(), 6);
    const char* names[] = {"Nazwa Cieczy", "Temperatura", "Gestosc", "Lepkosc", "Cos", "Cos1"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(table.Fields[i]->FieldName(), names[i]);
        EXPECT_EQ(table.Fields[i]->Index(), i);
        EXPECT_EQ(table.Fields[i]->DataType(), i == 0 ? ftString : ftBCD);
        EXPECT_EQ(table.Fields[i]->Size(), i == 0 ? 20 : 10);
    }
    EXPECT_EQ(name(), "Woda");
    EXPECT_EQ(table.FieldByName("Gestosc")->AsString(), "998,2");
    EXPECT_EQ(table.FieldByName("Cos1")->AsString(), "22120");
    EXPECT_THROW(table.Fields[6], EDatabaseError);
}

TEST_F(LiquidsTable, ANullFieldShowsEmptyAndReadsAsZero) {
    table.Last();
    EXPECT_EQ(name(), "Olej");
    TField* density = table.FieldByName("Gestosc");
    EXPECT_TRUE(density->IsNull());
    EXPECT_EQ(density->AsString(), "");
    EXPECT_EQ(density->AsFloat(), 0);
    EXPECT_FALSE(table.FieldByName("Nazwa Cieczy")->IsNull());
}

struct Step {
    const char* what;
    std::function<int(TTable&)> run;
    int result;
    int recNo;
    bool bof;
    bool eof;
};

TEST_F(LiquidsTable, MovesThroughTheRowsWithBofAndEofAsTheLibrarySetsThem) {
    const Step steps[] = {
        {"Next",
         [](TTable& t) {
             t.Next();
             return 0;
         },
         0, 2, false, false},
        {"Next",
         [](TTable& t) {
             t.Next();
             return 0;
         },
         0, 3, false, false},
        {"Next",
         [](TTable& t) {
             t.Next();
             return 0;
         },
         0, 4, false, false},
        {"Next at the end",
         [](TTable& t) {
             t.Next();
             return 0;
         },
         0, 4, false, true},
        {"Prior",
         [](TTable& t) {
             t.Prior();
             return 0;
         },
         0, 3, false, false},
        {"First",
         [](TTable& t) {
             t.First();
             return 0;
         },
         0, 1, true, false},
        {"Prior at the start",
         [](TTable& t) {
             t.Prior();
             return 0;
         },
         0, 1, true, false},
        {"Last",
         [](TTable& t) {
             t.Last();
             return 0;
         },
         0, 4, false, true},
        {"MoveBy back past the start", [](TTable& t) { return t.MoveBy(-9); }, -3, 1, true, false},
        {"MoveBy 2", [](TTable& t) { return t.MoveBy(2); }, 2, 3, false, false},
        {"MoveBy past the end", [](TTable& t) { return t.MoveBy(9); }, 1, 4, false, true},
        {"MoveBy 0", [](TTable& t) { return t.MoveBy(0); }, 0, 4, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(step.run(table), step.result);
        EXPECT_EQ(table.RecNo(), step.recNo);
        EXPECT_EQ(table.Bof(), step.bof);
        EXPECT_EQ(table.Eof(), step.eof);
    }
}

TEST_F(LiquidsTable, ALoopUntilEofVisitsEveryRowInInsertionOrder) {
    EXPECT_EQ(namesOnDisk(), (std::vector<std::string>{"Woda 20", "Etanol 20", "Woda 80", "Olej "}));
    std::vector<std::string> values;
    for (int row = 0; row < table.RecordCount(); ++row) {
        values.push_back(fieldValueText(table.ValueAt(row, 2)));
    }
    EXPECT_EQ(values, (std::vector<std::string>{"998,2", "789,3", "971,8", ""}));
    EXPECT_EQ(table.RecNo(), 1);
    EXPECT_THROW(table.ValueAt(4, 0), EDatabaseError);
}

TEST_F(LiquidsTable, LocateMakesTheFirstMatchingRowCurrent) {
    struct Case {
        const char* field;
        FieldValue value;
        bool found;
        int recNo;
    };
    const Case cases[] = {
        {"Nazwa Cieczy", std::string("Etanol"), true, 2},
        {"Nazwa Cieczy", std::string("Woda"), true, 1},
        {"Temperatura", std::string("80"), true, 3},
        {"Lepkosc", std::string("0,3650"), true, 3},
        {"Gestosc", X(789.3), true, 2},
        {"Gestosc", std::string(""), true, 4},
        {"Nazwa Cieczy", std::string("woda"), false, 4},
        {"Gestosc", std::string("abc"), false, 4},
        {"Nazwa Cieczy", std::string("Rtęć"), false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + fieldValueText(c.value));
        EXPECT_EQ(table.Locate(c.field, c.value), c.found);
        EXPECT_EQ(table.RecNo(), c.recNo);
    }
    EXPECT_THROW(table.Locate("Nazwa", "Woda"), EDatabaseError);
}

TEST_F(LiquidsTable, APostedEditIsInTheFileAndACancelledOneIsNot) {
    table.Next();
    table.Edit();
    EXPECT_EQ(table.State(), dsEdit);
    EXPECT_FALSE(table.Modified());
    table.FieldByName("Nazwa Cieczy")->setAsString("Etanol 96%");
    table.FieldByName("Gestosc")->setAsString("801,0");
    EXPECT_TRUE(table.Modified());
    EXPECT_EQ(table.FieldByName("Gestosc")->AsString(), "801");
    table.Post();
    EXPECT_EQ(table.State(), dsBrowse);
    EXPECT_EQ(table.RecNo(), 2);

    table.Edit();
    table.FieldByName("Nazwa Cieczy")->setAsString("Spirytus");
    table.Cancel();
    EXPECT_EQ(name(), "Etanol 96%");
    EXPECT_EQ(namesOnDisk()[1], "Etanol 96% 20");
    table.Refresh();
    EXPECT_EQ(table.FieldByName("Gestosc")->AsString(), "801");
}

TEST_F(LiquidsTable, MovingPostsAModifiedEditAndDropsAnUntouchedNewRow) {
    table.Edit();
    table.FieldByName("Temperatura")->setAsString("25");
    table.Next();
    EXPECT_EQ(table.State(), dsBrowse);
    EXPECT_EQ(namesOnDisk()[0], "Woda 25");

    table.Append();
    table.First();
    EXPECT_EQ(table.RecordCount(), 4);
    EXPECT_EQ(namesOnDisk().size(), 4u);
}

TEST_F(LiquidsTable, InsertAndAppendShowTheNewRowInPlaceAndStoreItLast) {
    table.Next();
    table.Insert();
    EXPECT_EQ(table.State(), dsInsert);
    EXPECT_EQ(table.RecNo(), 2);
    EXPECT_TRUE(table.FieldByName("Nazwa Cieczy")->IsNull());
    table.FieldByName("Nazwa Cieczy")->setAsString("Aceton");
    table.FieldByName("Gestosc")->setAsString("789,9");
    table.Post();
    EXPECT_EQ(table.RecordCount(), 5);
    EXPECT_EQ(table.RecNo(), 5);
    EXPECT_EQ(name(), "Aceton");

    table.First();
    table.Append();
    EXPECT_EQ(table.RecNo(), 6);
    table.FieldByName("Nazwa Cieczy")->setAsString("Toluen");
    table.Cancel();
    EXPECT_EQ(table.RecNo(), 1);
    EXPECT_EQ(name(), "Woda");
    EXPECT_EQ(namesOnDisk(),
              (std::vector<std::string>{"Woda 20", "Etanol 20", "Woda 80", "Olej ", "Aceton "}));
}

TEST_F(LiquidsTable, DeleteMakesTheNextRowCurrentAndTheLastOneAtTheEnd) {
    table.Next();
    table.Delete();
    EXPECT_EQ(table.RecordCount(), 3);
    EXPECT_EQ(table.RecNo(), 2);
    EXPECT_EQ(table.FieldByName("Temperatura")->AsString(), "80");
    table.Last();
    table.Delete();
    EXPECT_EQ(table.RecNo(), 2);
    EXPECT_EQ(name(), "Woda");
    EXPECT_EQ(namesOnDisk(), (std::vector<std::string>{"Woda 20", "Woda 80"}));

    table.Append();
    table.Delete();
    EXPECT_EQ(table.State(), dsBrowse);
    EXPECT_EQ(table.RecordCount(), 2);
}

TEST_F(LiquidsTable, WritingAFieldNeedsEditOrInsertMode) {
    try {
        table.FieldByName("Gestosc")->setAsString("1000");
        FAIL() << "a write in browse mode went through";
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Dataset not in edit or insert mode");
    }
    EXPECT_EQ(table.FieldByName("Gestosc")->AsString(), "998,2");
}

TEST_F(LiquidsTable, BookmarksFindTheirRowUntilItIsDeleted) {
    table.Next();
    TBookmark etanol = table.GetBookmark();
    table.Next();
    TBookmark hotWater = table.GetBookmark();
    EXPECT_EQ(TTable::CompareBookmarks(etanol, hotWater), -1);
    EXPECT_EQ(TTable::CompareBookmarks(hotWater, etanol), 1);
    EXPECT_EQ(TTable::CompareBookmarks(etanol, etanol), 0);
    EXPECT_EQ(TTable::CompareBookmarks(TBookmark(), etanol), -1);

    table.GotoBookmark(etanol);
    EXPECT_EQ(name(), "Etanol");
    EXPECT_FALSE(table.Bof());
    table.Delete();
    EXPECT_FALSE(table.BookmarkValid(etanol));
    EXPECT_TRUE(table.BookmarkValid(hotWater));
    EXPECT_THROW(table.GotoBookmark(etanol), EDatabaseError);
    EXPECT_EQ(table.FieldByName("Temperatura")->AsString(), "80");

    table.Append();
    EXPECT_TRUE(table.GetBookmark().isNull());
}

TEST_F(LiquidsTable, RefreshReadsRowsAddedByAnotherProgramAndKeepsTheCurrentRow) {
    table.Next();
    {
        TTable other;
        other.SetDatabaseName(folder.path());
        other.SetTableName("Ciecze.db");
        other.Open();
        other.Append();
        other.FieldByName("Nazwa Cieczy")->setAsString("Benzen");
        other.Post();
        other.First();
        other.Delete();
    }
    EXPECT_EQ(table.RecordCount(), 4);
    table.Refresh();
    EXPECT_EQ(table.RecordCount(), 4);
    EXPECT_EQ(table.RecNo(), 1);
    EXPECT_EQ(name(), "Etanol");
    table.Last();
    EXPECT_EQ(name(), "Benzen");
}

TEST_F(LiquidsTable, ClosingDropsTheFieldsAndStopsTheOperations) {
    table.Edit();
    table.FieldByName("Gestosc")->setAsString("1");
    table.Close();
    EXPECT_FALSE(table.Active());
    EXPECT_EQ(table.Fields.Count(), 0);
    EXPECT_EQ(table.FindField("Gestosc"), nullptr);
    EXPECT_EQ(table.RecordCount(), 0);
    EXPECT_THROW(table.Next(), EDatabaseError);
    EXPECT_THROW(table.Edit(), EDatabaseError);
    table.Open();
    EXPECT_EQ(table.FieldByName("Gestosc")->AsString(), "998,2");
}

class RefusingTable : public ::testing::Test {
protected:
    void SetUp() override {
        test::makeTableFile(folder.path(), "Typ zaworu.DB", R"(
            CREATE TABLE "Typ zaworu" ("Typ zaworu" VARCHAR(35) NOT NULL,
                "Wsp. Fl" DECIMAL(32,10) CHECK ("Wsp. Fl" <= 1), "Wsp. Fd" DECIMAL(32,10));
            INSERT INTO "Typ zaworu" VALUES ('Grzybowy', 0.9, 0.46);
            INSERT INTO "Typ zaworu" VALUES ('Kulowy', 0.74, 0.99);
        )");
        table.SetDatabaseName(folder.path());
        table.SetTableName("Typ zaworu.DB");
        table.Open();
    }

    test::TempFolder folder;
    TTable table;
};

TEST_F(RefusingTable, ARefusedPostKeepsTheEditAndTheTableUsable) {
    table.Edit();
    table.FieldByName("Wsp. Fd")->setAsString("0,5");
    table.FieldByName("Wsp. Fl")->setAsString("1,5");
    try {
        table.Post();
        FAIL() << "the database took a factor above 1";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("Cannot post the record: CHECK constraint failed"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(table.State(), dsEdit);
    EXPECT_EQ(table.FieldByName("Wsp. Fl")->AsString(), "1,5");
    EXPECT_EQ(table.FieldByName("Wsp. Fd")->AsString(), "0,5");
    EXPECT_THROW(table.Next(), EDatabaseError);
    EXPECT_EQ(table.RecNo(), 1);

    table.FieldByName("Wsp. Fl")->setAsString("0,95");
    table.Post();
    table.Next();
    EXPECT_EQ(table.FieldByName("Typ zaworu")->AsString(), "Kulowy");
    table.Prior();
    EXPECT_EQ(table.FieldByName("Wsp. Fl")->AsString(), "0,95");
    EXPECT_EQ(table.FieldByName("Wsp. Fd")->AsString(), "0,5");
}

TEST_F(RefusingTable, ARefusedNewRowStaysToBeCompletedOrCancelled) {
    table.Append();
    table.FieldByName("Wsp. Fl")->setAsString("0,6");
    EXPECT_THROW(table.Post(), EDatabaseError);
    EXPECT_EQ(table.State(), dsInsert);
    EXPECT_EQ(table.FieldByName("Wsp. Fl")->AsString(), "0,6");
    table.Cancel();
    EXPECT_EQ(table.RecordCount(), 2);
    table.Refresh();
    EXPECT_EQ(table.RecordCount(), 2);
}

TEST(EmptyTable, HasBofAndEofAndAnEditBecomesAnInsert) {
    test::TempFolder folder;
    test::makeTableFile(folder.path(), "Ciecze.db", R"(CREATE TABLE "Ciecze" ("Nazwa Cieczy" VARCHAR(20));)");
    TTable table;
    table.SetDatabaseName(folder.path());
    table.SetTableName("Ciecze.db");
    table.Open();
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_TRUE(table.Bof());
    EXPECT_TRUE(table.Eof());
    EXPECT_EQ(table.RecNo(), 0);
    EXPECT_EQ(table.FieldByName("Nazwa Cieczy")->AsString(), "");
    EXPECT_FALSE(table.Locate("Nazwa Cieczy", std::string("Woda")));
    EXPECT_THROW(table.Delete(), EDatabaseError);
    table.Next();
    EXPECT_TRUE(table.Eof());

    table.Edit();
    EXPECT_EQ(table.State(), dsInsert);
    table.FieldByName("Nazwa Cieczy")->setAsString("Woda");
    table.Post();
    EXPECT_EQ(table.RecordCount(), 1);
    EXPECT_EQ(table.RecNo(), 1);
}

struct OpenFailure {
    const char* what;
    std::function<void(const std::filesystem::path&)> prepare;
    const char* reason;
};

class TableThatCannotOpen : public ::testing::TestWithParam<OpenFailure> {};

TEST_P(TableThatCannotOpen, FailsWithTheErrorThatEndsStartUp) {
    test::TempFolder folder;
    GetParam().prepare(folder.path());
    TTable table;
    table.SetDatabaseName(folder.path() / "Tabele");
    table.SetTableName("Ciecze.db");
    try {
        table.Open();
        FAIL() << "the table opened";
    } catch (const ETableOpenError& e) {
        std::string message = e.what();
        EXPECT_NE(
            message.find("Cannot open table \"" + (folder.path() / "Tabele" / "Ciecze.db").string() + "\""),
            std::string::npos)
            << message;
        EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
    }
    EXPECT_FALSE(table.Active());
    EXPECT_EQ(table.Fields.Count(), 0);
    EXPECT_THROW(table.First(), EDatabaseError);
}

void tablesFolderWith(const std::filesystem::path& install, const std::string& sql) {
    std::filesystem::create_directories(install / "Tabele");
    test::makeTableFile(install / "Tabele", "Ciecze.db", sql);
}

void tablesFolderWithBytes(const std::filesystem::path& install, const std::string& bytes) {
    std::filesystem::create_directories(install / "Tabele");
    std::ofstream(install / "Tabele" / "Ciecze.db", std::ios::binary) << bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableThatCannotOpen,
    ::testing::Values(
        OpenFailure{"no tables folder", [](const std::filesystem::path&) {}, "the file does not exist"},
        OpenFailure{"no file",
                    [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "Tabele"); },
                    "the file does not exist"},
        OpenFailure{"a folder in its place",
                    [](const std::filesystem::path& p) {
                        std::filesystem::create_directories(p / "Tabele" / "Ciecze.db");
                    },
                    "the file does not exist"},
        OpenFailure{"damaged",
                    [](const std::filesystem::path& p) {
                        tablesFolderWithBytes(p, std::string(4096, 'x') + "Paradox table, not SQLite");
                    },
                    "file is not a database"},
        OpenFailure{"empty file", [](const std::filesystem::path& p) { tablesFolderWithBytes(p, ""); },
                    "the file holds no table \"Ciecze\""},
        OpenFailure{
            "another table",
            [](const std::filesystem::path& p) { tablesFolderWith(p, "CREATE TABLE Liquids (Name TEXT);"); },
            "the file holds no table \"Ciecze\""},
        OpenFailure{"a field of an unknown type",
                    [](const std::filesystem::path& p) {
                        tablesFolderWith(
                            p, R"(CREATE TABLE "Ciecze" ("Nazwa Cieczy" VARCHAR(20), "Foto" BLOB);)");
                    },
                    "the field \"Foto\" has a type it cannot hold (\"BLOB\")"}),
    [](const auto& info) {
        std::string name;
        for (char c : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

}  // namespace
}  // namespace duvo
