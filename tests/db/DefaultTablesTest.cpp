#include "db/DefaultTables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "common/InstallFolder.h"
#include "common/NumberText.h"
#include "common/Utf8.h"
#include "db/DatabaseErrors.h"
#include "db/TTable.h"
#include "support/TempFolder.h"

namespace duvo {
namespace {

class FirstStart : public ::testing::Test {
protected:
    void SetUp() override { installDefaultTables(install()); }

    std::filesystem::path install() const { return folder.path() / "DUVO 2010"; }

    void open(TTable& table, const char* name) {
        table.SetDatabaseName(tablesFolder(install()));
        table.SetTableName(name);
        table.Open();
    }

    test::TempFolder folder;
};

TEST_F(FirstStart, CreatesBothTablesAndNothingElse) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(tablesFolder(install()))) {
        files.insert(entry.path().filename().string());
    }
    EXPECT_EQ(files, (std::set<std::string>{"Ciecze.db", "Typ zaworu.DB"}));
}

TEST_F(FirstStart, TheLiquidsHaveEveryPropertyAt20Degrees) {
    TTable liquids;
    open(liquids, kLiquidsTable);
    const char* fields[] = {"Nazwa Cieczy", "Temperatura", "Gestosc", "Lepkosc", "Cos", "Cos1"};
    ASSERT_EQ(liquids.Fields.Count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(liquids.Fields[i]->FieldName(), fields[i]);
    }
    EXPECT_EQ(liquids.FieldByName("Nazwa Cieczy")->Size(), 20);
    EXPECT_EQ(liquids.RecordCount(), 12);

    std::set<std::string> names;
    for (liquids.First(); !liquids.Eof(); liquids.Next()) {
        std::string name = liquids.FieldByName("Nazwa Cieczy")->AsString();
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second);
        EXPECT_LE(charCount(name), 20u);
        EXPECT_EQ(liquids.FieldByName("Temperatura")->AsString(), "20");
        for (const char* field : {"Gestosc", "Lepkosc", "Cos", "Cos1"}) {
            EXPECT_GT(StrToFloat(liquids.FieldByName(field)->AsString()), 0) << field;
        }
        // A liquid at 20 °C: its vapour pressure is below its critical pressure.
        EXPECT_LT(liquids.FieldByName("Cos")->AsFloat(), liquids.FieldByName("Cos1")->AsFloat());
    }
    ASSERT_TRUE(liquids.Locate("Nazwa Cieczy", std::string("Woda")));
    EXPECT_EQ(liquids.RecNo(), 1);
    EXPECT_EQ(liquids.FieldByName("Gestosc")->AsString(), "998,2");
    EXPECT_EQ(liquids.FieldByName("Lepkosc")->AsString(), "1,004");
}

TEST_F(FirstStart, TheValveTypesHaveFactorsOfAtMostFiveCharacters) {
    TTable types;
    open(types, kValveTypesTable);
    ASSERT_EQ(types.Fields.Count(), 3);
    EXPECT_EQ(types.Fields[0]->FieldName(), "Typ zaworu");
    EXPECT_EQ(types.Fields[1]->FieldName(), "Wsp. Fl");
    EXPECT_EQ(types.Fields[2]->FieldName(), "Wsp. Fd");
    EXPECT_EQ(types.Fields[0]->Size(), 35);
    EXPECT_GE(types.RecordCount(), 10);

    for (types.First(); !types.Eof(); types.Next()) {
        std::string name = types.Fields[0]->AsString();
        SCOPED_TRACE(name);
        EXPECT_FALSE(name.empty());
        EXPECT_LE(charCount(name), 35u);
        for (int i = 1; i <= 2; ++i) {
            std::string factor = types.Fields[i]->AsString();
            EXPECT_LE(factor.size(), 5u) << factor;
            X value = StrToFloat(factor);
            EXPECT_GT(value, 0);
            EXPECT_LE(value, 1);
        }
    }
}

TEST_F(FirstStart, ALaterCallKeepsTheUsersRows) {
    {
        TTable liquids;
        open(liquids, kLiquidsTable);
        liquids.Edit();
        liquids.FieldByName("Gestosc")->setAsString("1000");
        liquids.Post();
    }
    std::filesystem::remove(tablesFolder(install()) / kValveTypesTable);
    installDefaultTables(install());

    TTable liquids;
    open(liquids, kLiquidsTable);
    EXPECT_EQ(liquids.FieldByName("Gestosc")->AsString(), "1000");
    TTable types;
    open(types, kValveTypesTable);
    EXPECT_GE(types.RecordCount(), 10);
}

TEST(FirstStartFailure, ATablesFolderThatCannotBeMadeIsReported) {
    test::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "DUVO 2010");
    std::ofstream(folder.path() / "DUVO 2010" / "Tabele") << "a file where the folder goes";
    try {
        installDefaultTables(folder.path() / "DUVO 2010");
        FAIL() << "the tables were installed";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("Cannot create folder"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace duvo
