// The sizing window's boxes bound to the liquids and valve-type tables, which
// the liquids and valve-type windows open after the sizing window exists.
#include <gtest/gtest.h>

#include "db/DefaultTables.h"
#include "db/TDataSource.h"
#include "db/TTable.h"
#include "support/SizingWindow.h"

namespace duvo {
namespace {

class DataBoundControls : public test::SizingWindow {
protected:
    // A table of the install folder behind a data source named as its window's.
    struct Opened {
        Opened(const std::filesystem::path& install, const char* file, const char* source)
            : source(nullptr, source) {
            table.SetDatabaseName(tablesFolder(install));
            table.SetTableName(file);
            this->source.SetDataSet(&table);
            table.Open();
        }
        TTable table;
        TDataSource source;
    };
};

TEST_F(DataBoundControls, FactorsAndLiquidFollowTheirTablesCurrentRow) {
    TForm4& f = *Form4;
    installDefaultTables(install.path());
    Opened valveTypes(install.path(), kValveTypesTable, "Form8.DataSource1");
    EXPECT_EQ(f.Edit28->Text(), "0,9");
    EXPECT_EQ(f.Edit29->Text(), "0,48");
    EXPECT_EQ(f.Edit68->Text(), "0,9");
    EXPECT_EQ(f.Edit69->Text(), "0,48");
    valveTypes.table.Next();
    EXPECT_EQ(f.Edit29->Text(), "0,41");
    EXPECT_EQ(f.Edit69->Text(), "0,41");

    Opened liquids(install.path(), kLiquidsTable, "Form6.DataSource1");
    EXPECT_EQ(f.DB111->Items()[0], "Woda");
    EXPECT_EQ(f.DB111->Items()[1], "Etanol");
    EXPECT_EQ(f.DB111->Text(), "");
    EXPECT_EQ(f.DBC1->Text(), "998,2");
    EXPECT_EQ(f.DBC2->Text(), "20");
    EXPECT_EQ(f.DBC3->Text(), "1,004");
    EXPECT_EQ(f.DBC4->Text(), "2,339");
    for (TControl* hidden : std::initializer_list<TControl*>{f.DBC1, f.DBC2, f.DBC3, f.DBC4}) {
        EXPECT_FALSE(hidden->Visible());
    }

    // The calculation reads FL and Fd as the bound boxes show them.
    enter(Tab::Water, State::Nominal, "500", "300", "20");
    calculate(Tab::Water);
    EXPECT_EQ(f.Edit12->Text(), "14,131");
}

TEST_F(DataBoundControls, TheLiquidListStaysWithinReachUnderItsCover) {
    TForm4& f = *Form4;
    installDefaultTables(install.path());
    Opened liquids(install.path(), kLiquidsTable, "Form6.DataSource1");
    f.Show();
    f.PageControl1->SetActivePage(f.TabSheet3);
    ASSERT_TRUE(f.Edit62->Visible());
    EXPECT_TRUE(f.DB111->usableByUser());
    f.DB111->pick(1);
    EXPECT_EQ(f.DB111->Text(), "Etanol");
    EXPECT_EQ(f.DBC1->Text(), "789,3");
}

}  // namespace
}  // namespace duvo
