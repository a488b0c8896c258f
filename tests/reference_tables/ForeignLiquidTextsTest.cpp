// A liquids table edited by another program, whose texts hold bytes that are
// not UTF-8 or a NUL. The liquids grid, the sizing window's liquid list and
// its record boxes show each invalid sequence and each NUL as one "?", and so
// does the error box about a density that is no number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/Sqlite.h"
#include "sizing_form/SizingWithTables.h"

namespace duvo {
namespace {

struct ForeignRow {
    const char* what;
    std::string name;
    std::string density;
    std::string shownName;
    std::string shownDensity;
};

// Densities go in as texts; the table keeps a whole number as a number.
const ForeignRow kRows[] = {
    {"overlong NUL",
     "Wo\xC0\x80"
     "da",
     "998,2", "Wo?da", "998,2"},
    {"overlong in three bytes",
     "Ole\xE0\x80\xAF"
     "j",
     "870\xE0\x80\xAE"
     "5",
     "Ole?j", "870?5"},
    {"surrogate",
     "\xED\xA0\x80"
     "Glikol",
     "1113", "?Glikol", "1113"},
    {"truncated at the end", "Benzyna\xC5",
     "7\xC5"
     "50",
     "Benzyna?", "7?50"},
    {"truncated before a letter",
     "\xE2\x82"
     "Nafta",
     "800", "?Nafta", "800"},
    {"stray continuation bytes", "Solanka \x80\xBF",
     "1\x80"
     "200",
     "Solanka ??", "1?200"},
    {"a NUL inside", std::string("Ro\0pa", 5),
     std::string("99\0"
                 "8,2",
                 6),
     "Ro?pa", "99?8,2"},
    {"bytes no sequence starts with", "Mleko\xFE\xFF", "1030", "Mleko??", "1030"},
};

class ForeignLiquidTexts : public test::SizingWithTables {
protected:
    void SetUp() override {
        SizingWithTables::SetUp();
        {
            SqliteDb db(tablesFolder(install.path()) / "Ciecze.db", false);
            db.exec(R"(DELETE FROM "Ciecze")");
            for (const ForeignRow& r : kRows) {
                SqliteStatement insert =
                    db.prepare(R"(INSERT INTO "Ciecze" VALUES (?1, 20, ?2, 1, 2, 3000))");
                insert.bind(1, FieldValue(r.name));
                insert.bind(2, FieldValue(r.density));
                insert.step();
            }
        }
        Form6->Table1->Refresh();
    }

    static std::vector<std::string> shownNames() {
        std::vector<std::string> names;
        for (const ForeignRow& r : kRows) {
            names.push_back(r.shownName);
        }
        return names;
    }
};

TEST_F(ForeignLiquidTexts, TheLiquidsGridShowsAQuestionMarkForEachInvalidSequence) {
    Form6->Show();
    TDBGrid* grid = Form6->DBGrid1;
    ASSERT_EQ(grid->RowCount(), static_cast<int>(std::size(kRows)));
    ASSERT_EQ(grid->Columns()[2]->FieldName(), "Gestosc");
    for (int row = 0; row < grid->RowCount(); ++row) {
        const ForeignRow& r = kRows[row];
        SCOPED_TRACE(r.what);
        EXPECT_EQ(grid->CellText(0, row), r.shownName);
        EXPECT_EQ(grid->CellText(2, row), r.shownDensity);
    }
}

// A density the program can read is copied into the ticked state; one with a
// "?" in it is no number, and the error box quotes it whole.
TEST_F(ForeignLiquidTexts, TheSizingWindowListsChoosesAndQuotesTheTextsAsShown) {
    TForm4& f = *Form4;
    f.TCB111->SetChecked(true);
    EXPECT_EQ(f.DB111->Items().toVector(), shownNames());
    const std::string kNotANumber = "' is not a valid floating point value.";
    const std::vector<std::string> copied[] = {
        {"998,2", "20", "1", "2", "3000"},
        {},
        {"1113", "20", "1", "2", "3000"},
        {},
        {"800", "20", "1", "2", "3000"},
        {},
        {},
        {"1030", "20", "1", "2", "3000"},
    };
    for (int row = 0; row < static_cast<int>(std::size(kRows)); ++row) {
        const ForeignRow& r = kRows[row];
        SCOPED_TRACE(r.what);
        const std::size_t errorsBefore = platform.errorTexts().size();
        chooseLiquid(row);
        EXPECT_EQ(f.DB111->Text(), r.shownName);
        EXPECT_EQ(f.DBC1->Text(), r.shownDensity);
        EXPECT_EQ(f.DBC2->Text(), "20");
        if (copied[row].empty()) {
            ASSERT_EQ(platform.errorTexts().size(), errorsBefore + 1);
            EXPECT_EQ(platform.errorTexts().back(), "'" + r.shownDensity + kNotANumber);
        } else {
            EXPECT_EQ(platform.errorTexts().size(), errorsBefore);
            EXPECT_EQ(properties(State::Nominal), copied[row]);
        }
    }
}

}  // namespace
}  // namespace duvo
