#include "db/TField.h"

#include <gtest/gtest.h>

#include <string>

#include "common/NumberText.h"
#include "db/DatabaseErrors.h"
#include "db/TTable.h"
#include "db/TableFiles.h"
#include "support/TempFolder.h"

namespace duvo {
namespace {

class FieldOfLiquids : public ::testing::Test {
protected:
    void SetUp() override {
        test::makeLiquids(folder.path());
        open(table);
    }

    void open(TTable& t) {
        t.SetDatabaseName(folder.path());
        t.SetTableName("Ciecze.db");
        t.Open();
    }

    test::TempFolder folder;
    TTable table;
};

struct DecimalCase {
    const char* typed;
    const char* shown;
};

void PrintTo(const DecimalCase& c, std::ostream* os) {
    *os << '"' << c.typed << "\" -> \"" << c.shown << '"';
}

class DecimalText : public FieldOfLiquids, public ::testing::WithParamInterface<DecimalCase> {};

TEST_P(DecimalText, ShowsInTheProgramsFormatBeforeAndAfterItIsStored) {
    table.Edit();
    TField* viscosity = table.FieldByName("Lepkosc");
    viscosity->setAsString(GetParam().typed);
    EXPECT_EQ(viscosity->AsString(), GetParam().shown);
    X typedValue = viscosity->AsFloat();
    table.Post();

    TTable reopened;
    open(reopened);
    TField* stored = reopened.FieldByName("Lepkosc");
    EXPECT_EQ(stored->AsString(), GetParam().shown);
    EXPECT_EQ(stored->AsFloat(), typedValue);
    if (*GetParam().shown) {
        // The typed value is the decimal at the double precision of the store.
        EXPECT_EQ(stored->AsFloat(), static_cast<X>(static_cast<double>(StrToFloat(GetParam().shown))));
    }
}

INSTANTIATE_TEST_SUITE_P(Values, DecimalText,
                         ::testing::Values(DecimalCase{"0,460", "0,46"}, DecimalCase{"1,0", "1"},
                                           DecimalCase{"998,2", "998,2"}, DecimalCase{"1000,125", "1000,125"},
                                           DecimalCase{"0,12345", "0,12345"}, DecimalCase{"22120", "22120"},
                                           DecimalCase{"-5,5", "-5,5"}, DecimalCase{" 7 ", "7"},
                                           DecimalCase{"0,1234567890", "0,123456789"},
                                           DecimalCase{"0,12345678906", "0,1234567891"},
                                           DecimalCase{"0,00000000004", "0"}, DecimalCase{"0,0001", "0,0001"},
                                           DecimalCase{"2,5E-5", "2,5E-5"}, DecimalCase{"1E3", "1000"},
                                           DecimalCase{"123456789,123", "123456789,123"},
                                           DecimalCase{"", ""}));

TEST_F(FieldOfLiquids, ATextThatIsNotANumberIsRefusedAndLosesNothing) {
    table.Edit();
    TField* density = table.FieldByName("Gestosc");
    for (const char* text : {"abc", "1.5", "1,2,3", " ", "1e400000"}) {
        SCOPED_TRACE(text);
        try {
            density->setAsString(text);
            FAIL() << "the field took it";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
    EXPECT_FALSE(table.Modified());
    EXPECT_EQ(table.State(), dsEdit);
    EXPECT_EQ(density->AsString(), "998,2");
    density->setAsString("1000");
    table.Post();
    EXPECT_EQ(density->AsString(), "1000");
}

TEST_F(FieldOfLiquids, ANumberThatIsNotFiniteIsRefused) {
    table.Edit();
    EXPECT_THROW(table.FieldByName("Gestosc")->setAsFloat(std::numeric_limits<X>::infinity()), EConvertError);
    EXPECT_THROW(table.FieldByName("Gestosc")->setAsFloat(1e400L), EConvertError);
    EXPECT_EQ(table.FieldByName("Gestosc")->AsString(), "998,2");
}

TEST_F(FieldOfLiquids, ATextIsCutToTheFieldSizeInCharactersAndEmptyIsNull) {
    TField* name = table.FieldByName("Nazwa Cieczy");
    table.Edit();
    name->setAsString("Roztwór chlorku sodu 26%");
    EXPECT_EQ(name->AsString(), "Roztwór chlorku sodu");
    name->setAsString("Żółć");
    EXPECT_EQ(name->AsString(), "Żółć");
    name->setAsFloat(12.5L);
    EXPECT_EQ(name->AsString(), "12,5");
    EXPECT_EQ(name->AsFloat(), 12.5L);
    name->setAsString("");
    EXPECT_TRUE(name->IsNull());
    table.Post();

    TTable reopened;
    open(reopened);
    EXPECT_TRUE(reopened.FieldByName("Nazwa Cieczy")->IsNull());
}

// A text written from code holds what a table file read back would give: an
// invalid sequence or a NUL as one "?", counted as one character of the size.
TEST_F(FieldOfLiquids, AWrittenTextIsKeptAsTheTableReadsItBack) {
    struct Case {
        std::string written;
        std::string kept;
    };
    const Case cases[] = {
        {"Wo\xC0\x80"
         "da",
         "Wo?da"},
        {std::string("Ro\0pa", 5), "Ro?pa"},
        {"\xC5" + std::string(20, 'x'), "?" + std::string(19, 'x')},
    };
    TField* name = table.FieldByName("Nazwa Cieczy");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        table.Edit();
        name->setAsString(c.written);
        EXPECT_EQ(name->AsString(), c.kept);
        table.Post();
        TTable reopened;
        open(reopened);
        EXPECT_EQ(reopened.FieldByName("Nazwa Cieczy")->AsString(), c.kept);
    }
}

TEST_F(FieldOfLiquids, ClearEmptiesANumber) {
    table.Edit();
    TField* pressure = table.FieldByName("Cos");
    pressure->Clear();
    EXPECT_TRUE(pressure->IsNull());
    EXPECT_EQ(pressure->AsString(), "");
    pressure->setAsFloat(2.339L);
    EXPECT_EQ(pressure->AsString(), "2,339");
}

TEST(FieldOfAHandMadeTable, ShowsATextInANumberColumnAsItIsAndFailsToReadItAsANumber) {
    test::TempFolder folder;
    test::makeTableFile(folder.path(), "Ciecze.db", R"(
        CREATE TABLE "Ciecze" ("Nazwa Cieczy" TEXT, "Gestosc" DECIMAL(32,10));
        INSERT INTO "Ciecze" VALUES ('Woda', 'ok. 1000');
        INSERT INTO "Ciecze" VALUES ('Olej', '870.5');
    )");
    TTable table;
    table.SetDatabaseName(folder.path());
    table.SetTableName("Ciecze.db");
    table.Open();
    TField* density = table.FieldByName("Gestosc");
    EXPECT_EQ(density->AsString(), "ok. 1000");
    try {
        density->AsFloat();
        FAIL() << "a text read as a number";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'ok. 1000' is not a valid floating point value");
    }
    table.Next();
    EXPECT_EQ(density->AsString(), "870,5");
    EXPECT_EQ(table.FieldByName("Nazwa Cieczy")->Size(), 0);
}

}  // namespace
}  // namespace duvo
