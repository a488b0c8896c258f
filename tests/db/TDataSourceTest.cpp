#include "db/TDataSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "db/TableFiles.h"
#include "support/TempFolder.h"

namespace duvo {
namespace {

// A control's view of one field: what it would show after each notice.
class Recorder : public TDataLink {
public:
    explicit Recorder(std::string field = "Nazwa Cieczy") : field_(std::move(field)) {}

    std::vector<std::string> events;
    std::vector<std::string> shown;
    std::function<void()> onRowMoved;

    std::vector<std::string> take() { return std::exchange(events, {}); }

protected:
    void activeChanged() override { record("active"); }
    void rowMoved() override {
        record("moved");
        if (onRowMoved) {
            onRowMoved();
        }
    }
    void dataChanged(const TField* field) override { record(field ? "data:" + field->FieldName() : "data"); }
    void stateChanged() override { record("state"); }

private:
    void record(const std::string& event) {
        events.push_back(event);
        TTable* table = DataSet();
        TField* field = table ? table->FindField(field_) : nullptr;
        shown.push_back(field ? field->AsString() : "-");
    }

    std::string field_;
};

class BoundLiquids : public ::testing::Test {
protected:
    void SetUp() override {
        test::makeLiquids(folder.path());
        table.SetDatabaseName(folder.path());
        table.SetTableName("Ciecze.db");
        table.Open();
        source.SetDataSet(&table);
        link.setDataSource(&source);
        link.take();
    }

    test::TempFolder folder;
    TTable table;
    TDataSource source;
    Recorder link;
};

using Events = std::vector<std::string>;

TEST_F(BoundLiquids, EveryRowMoveAndDataChangeIsHeard) {
    struct Case {
        const char* what;
        std::function<void(TTable&)> run;
        Events heard;
    };
    const Case cases[] = {
        {"Next", [](TTable& t) { t.Next(); }, {"moved"}},
        {"Locate another row", [](TTable& t) { t.Locate("Nazwa Cieczy", std::string("Woda")); }, {"moved"}},
        {"Locate the current row", [](TTable& t) { t.Locate("Nazwa Cieczy", std::string("Woda")); }, {}},
        {"Prior at the start", [](TTable& t) { t.Prior(); }, {}},
        {"Last", [](TTable& t) { t.Last(); }, {"moved"}},
        {"Edit", [](TTable& t) { t.Edit(); }, {"state"}},
        {"a field written",
         [](TTable& t) { t.FieldByName("Gestosc")->setAsString("900"); },
         {"data:Gestosc"}},
        {"Post", [](TTable& t) { t.Post(); }, {"state", "data"}},
        {"Edit and Cancel",
         [](TTable& t) {
             t.Edit();
             t.Cancel();
         },
         {"state", "state", "data"}},
        {"Append", [](TTable& t) { t.Append(); }, {"state", "moved"}},
        {"Cancel of the new row", [](TTable& t) { t.Cancel(); }, {"state", "moved"}},
        {"Delete", [](TTable& t) { t.Delete(); }, {"data", "moved"}},
        {"Refresh", [](TTable& t) { t.Refresh(); }, {"data"}},
        {"moving posts a modified edit",
         [](TTable& t) {
             t.Edit();
             t.FieldByName("Cos")->setAsString("1");
             t.First();
         },
         {"state", "data:Cos", "state", "data", "moved"}},
        {"Close", [](TTable& t) { t.Close(); }, {"active"}},
        {"Open", [](TTable& t) { t.Open(); }, {"active"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.run(table);
        EXPECT_EQ(link.take(), c.heard);
    }
}

TEST_F(BoundLiquids, ControlsInTwoWindowsFollowOneCurrentRow) {
    TDataSource otherWindowsSource;
    otherWindowsSource.SetDataSet(&table);
    Recorder densityBox("Gestosc");
    densityBox.setDataSource(&otherWindowsSource);
    Recorder nameBox;
    nameBox.setDataSource(&source);

    table.Next();
    EXPECT_EQ(densityBox.shown.back(), "789,3");
    EXPECT_EQ(nameBox.shown.back(), "Etanol");
    EXPECT_EQ(link.shown.back(), "Etanol");

    table.Edit();
    table.FieldByName("Gestosc")->setAsString("790");
    EXPECT_EQ(densityBox.shown.back(), "790");
    table.Cancel();
    EXPECT_EQ(densityBox.shown.back(), "789,3");
}

TEST(DataSourceByName, ALinkMadeBeforeItsSourceConnectsWhenTheSourceIsCreated) {
    test::TempFolder folder;
    test::makeLiquids(folder.path());
    Recorder liquidList;
    liquidList.setDataSourceName("Form6.DataSource1");
    EXPECT_EQ(liquidList.DataSource(), nullptr);
    EXPECT_FALSE(liquidList.Active());
    EXPECT_EQ(liquidList.take(), (Events{"active"}));

    {
        TComponent form6(nullptr, "Form6");
        auto* table = new TTable(&form6, "Table1");
        table->SetDatabaseName(folder.path());
        table->SetTableName("Ciecze.db");
        table->Open();
        auto* dataSource1 = new TDataSource(&form6, "DataSource1");
        EXPECT_EQ(dataSource1->QualifiedName(), "Form6.DataSource1");
        EXPECT_EQ(form6.FindComponent("DataSource1"), dataSource1);
        EXPECT_EQ(liquidList.DataSource(), dataSource1);
        EXPECT_EQ(liquidList.DataSet(), nullptr);
        dataSource1->SetDataSet(table);
        EXPECT_TRUE(liquidList.Active());
        EXPECT_EQ(liquidList.take(), (Events{"active", "active"}));
        EXPECT_EQ(liquidList.shown.back(), "Woda");

        table->Next();
        EXPECT_EQ(liquidList.take(), (Events{"moved"}));
        EXPECT_THROW(TDataSource(nullptr, "Form6.DataSource1"), std::logic_error);
    }
    EXPECT_EQ(liquidList.DataSource(), nullptr);
    EXPECT_EQ(liquidList.take(), (Events{"active"}));

    TDataSource recreated(nullptr, "Form6.DataSource1");
    EXPECT_EQ(liquidList.DataSource(), &recreated);
    liquidList.setDataSource(nullptr);
    EXPECT_EQ(liquidList.DataSource(), nullptr);
}

TEST(DataSourceByName, AnExistingSourceIsBoundAtOnceAndALinkGoneFirstIsForgotten) {
    TDataSource dataSource1(nullptr, "Form8.DataSource1");
    auto box = std::make_unique<Recorder>("Wsp. Fl");
    box->setDataSourceName("Form8.DataSource1");
    EXPECT_EQ(box->DataSource(), &dataSource1);
    box.reset();
    auto waiting = std::make_unique<Recorder>("Wsp. Fd");
    waiting->setDataSourceName("Form8.DataSource2");
    waiting.reset();
    TDataSource dataSource2(nullptr, "Form8.DataSource2");
    EXPECT_EQ(dataSource2.DataSet(), nullptr);
}

TEST_F(BoundLiquids, ATableThatGoesAwayLeavesItsControlsUnbound) {
    auto other = std::make_unique<TTable>();
    other->SetDatabaseName(folder.path());
    other->SetTableName("Ciecze.db");
    other->Open();
    source.SetDataSet(other.get());
    EXPECT_EQ(link.take(), (Events{"active"}));
    other.reset();
    EXPECT_EQ(source.DataSet(), nullptr);
    EXPECT_EQ(link.take(), (Events{"active"}));
    EXPECT_EQ(link.shown.back(), "-");
    table.Next();
    EXPECT_TRUE(link.events.empty());
}

TEST_F(BoundLiquids, AFailingControlDoesNotKeepTheOthersFromHearing) {
    Recorder failing;
    failing.setDataSource(&source);
    failing.onRowMoved = [] { throw std::runtime_error("handler failed"); };
    Recorder after;
    after.setDataSource(&source);
    after.take();

    EXPECT_THROW(table.Next(), std::runtime_error);
    EXPECT_EQ(table.RecNo(), 2);
    EXPECT_EQ(after.take(), (Events{"moved"}));
    EXPECT_EQ(after.shown.back(), "Etanol");
}

TEST_F(BoundLiquids, AControlMayMoveTheTableWhileItHears) {
    Recorder follower;
    follower.setDataSource(&source);
    follower.onRowMoved = [&] {
        if (table.RecNo() == 2) {
            table.Next();
        }
    };
    table.Next();
    EXPECT_EQ(table.RecNo(), 3);
    EXPECT_EQ(link.shown.back(), "Woda");
    EXPECT_EQ(follower.shown, (Events{"Woda", "Etanol", "Woda"}));
}

}  // namespace
}  // namespace duvo
