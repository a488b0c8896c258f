// The data-aware controls on screen: the grid as a table view driven by the
// mouse and the keys, the navigator's buttons, the bound edit and the lookup
// list, all through the model's user actions.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "db/Sqlite.h"
#include "db/TDBEdit.h"
#include "db/TDBGrid.h"
#include "db/TDBLookupComboBox.h"
#include "db/TDBNavigator.h"
#include "db/TDataSource.h"
#include "qt/ControlBinding.h"
#include "qt/DbControls.h"
#include "qt/ProgramWindows.h"
#include "qt/QtFront.h"
#include "qt/QtPlatform.h"
#include "support/TempFolder.h"
#include "ui/Application.h"
#include "ui/Panel.h"

namespace duvo {
namespace {

class TValveTypes : public TForm {
public:
    TValveTypes(TComponent* owner, const std::filesystem::path& folder) : TForm(owner, "Form8") {
        SetCaption("DUVO 2010-Parametry typu zaworu");
        SetClientSize(420, 200);
        SetShowHint(true);
        Panel1 = new TPanel(this, this, "Panel1");
        Panel1->SetHeight(41);
        Panel1->SetAlign(TAlign::alTop);
        Panel1->SetBevelOuter(TBevelCut::bvNone);
        DBNavigator = new TDBNavigator(this, Panel1, "DBNavigator");
        DBNavigator->SetBounds(8, 8, 240, 25);
        DBNavigator->SetFlat(true);
        DBNavigator->SetDataSourceName("Form8.DataSource1");
        DBGrid1 = new TDBGrid(this, this, "DBGrid1");
        DBGrid1->SetAlign(TAlign::alClient);
        DBGrid1->SetOptions({dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs,
                             dgConfirmDelete, dgCancelOnExit, dgMultiSelect});
        DBGrid1->SetFixedColor(clBtnShadow);
        DBGrid1->SetDataSourceName("Form8.DataSource1");
        DBGrid1->OnCellClick = [this](TColumn*) { ++cellClicks; };
        DataSource1 = new TDataSource(this, "DataSource1");
        Table1 = new TTable(this, "Table1");
        Table1->SetDatabaseName(folder);
        Table1->SetTableName("Typ zaworu.DB");
        DataSource1->SetDataSet(Table1);
        Table1->SetActive(true);
    }

    TPanel* Panel1;
    TDBNavigator* DBNavigator;
    TDBGrid* DBGrid1;
    TDataSource* DataSource1;
    TTable* Table1;
    int cellClicks = 0;
};

class TBoundBoxes : public TForm {
public:
    explicit TBoundBoxes(TComponent* owner) : TForm(owner, "Form4") {
        SetClientSize(300, 80);
        Edit28 = new TDBEdit(this, this, "Edit28");
        Edit28->SetBounds(8, 8, 60, 21);
        Edit28->SetEnabled(false);
        Edit28->SetDataSourceName("Form8.DataSource1");
        Edit28->SetDataField("Wsp. Fl");
        DBLookupComboBox1 = new TDBLookupComboBox(this, this, "DBLookupComboBox1");
        DBLookupComboBox1->SetBounds(8, 40, 150, 21);
        DBLookupComboBox1->SetListSourceName("Form8.DataSource1");
        DBLookupComboBox1->SetListField("Typ zaworu");
        DBLookupComboBox1->SetKeyField("Typ zaworu");
        DBLookupComboBox1->SetDropDownWidth(200);
    }

    TDBEdit* Edit28;
    TDBLookupComboBox* DBLookupComboBox1;
};

class DataAwareOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        SqliteDb(folder.path() / "Typ zaworu.DB", true).exec(R"(
            CREATE TABLE "Typ zaworu" ("Typ zaworu" VARCHAR(35), "Wsp. Fl" DECIMAL(32,10), "Wsp. Fd" DECIMAL(32,10));
            INSERT INTO "Typ zaworu" VALUES ('Grzybowy', 0.9, 0.46);
            INSERT INTO "Typ zaworu" VALUES ('Kulowy', 0.74, 0.99);
            INSERT INTO "Typ zaworu" VALUES ('Przepustnica', 0.62, 0.57);
        )");
        addDataAwareControls(platform.front());
        app.SetTitle("DUVO 2010");
        form4 = new TBoundBoxes(&app);
        form8 = new TValveTypes(&app, folder.path());
        form4->Show();
        form8->Show();
        view = as<QTableView>(form8->DBGrid1);
        ASSERT_NE(view, nullptr);
    }

    template <class W>
    static W* as(const TControl* c) {
        return qobject_cast<W*>(test::widgetOf(c));
    }

    void clickCell(int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QRect cell = view->visualRect(view->model()->index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    QString cell(int row, int column) const { return view->model()->index(row, column).data().toString(); }

    test::TempFolder folder;
    QtPlatform platform{folder.path()};
    TApplication app{platform};
    TBoundBoxes* form4 = nullptr;
    TValveTypes* form8 = nullptr;
    QTableView* view = nullptr;
};

TEST_F(DataAwareOnScreen, TheGridShowsRowsTitlesWidthsAndTheCurrentRow) {
    QAbstractItemModel* rows = view->model();
    ASSERT_EQ(rows->rowCount(), 3);
    ASSERT_EQ(rows->columnCount(), 3);
    EXPECT_EQ(cell(1, 0), "Kulowy");
    EXPECT_EQ(cell(2, 1), "0,62");
    EXPECT_EQ(rows->headerData(1, Qt::Horizontal).toString(), "Wsp. Fl");
    EXPECT_EQ(rows->headerData(0, Qt::Vertical).toString(), QString::fromUtf8("▶"));
    EXPECT_EQ(rows->headerData(1, Qt::Vertical).toString(), "");
    EXPECT_EQ(view->columnWidth(0), form8->DBGrid1->Columns()[0]->Width());
    EXPECT_TRUE(view->horizontalHeader()->isVisible());
    EXPECT_TRUE(view->verticalHeader()->isVisible());
}

TEST_F(DataAwareOnScreen, ClicksAreTheGridsCellClicksAndCtrlSelects) {
    clickCell(2, 0);
    EXPECT_EQ(form8->Table1->RecNo(), 3);
    EXPECT_EQ(form8->cellClicks, 1);
    EXPECT_EQ(form8->ActiveControl(), form8->DBGrid1);
    EXPECT_EQ(as<QLineEdit>(form4->Edit28)->text(), "0,62") << "the other window's box follows";
    clickCell(0, 1, Qt::ControlModifier);
    EXPECT_EQ(form8->DBGrid1->SelectedRows().Count(), 2);
    EXPECT_EQ(view->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(),
              view->model()->index(2, 0).data(Qt::BackgroundRole).value<QColor>());
    EXPECT_NE(view->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(),
              view->model()->index(2, 0).data(Qt::BackgroundRole).value<QColor>());
}

TEST_F(DataAwareOnScreen, KeysMoveAndEditTheCellsAndTheNavigatorPosts) {
    clickCell(0, 1);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(form8->DBGrid1->Row(), 1);
    QTest::keyClicks(view, "0,5");
    EXPECT_EQ(cell(1, 1), "0,5") << "the cell shows the editor's text";
    EXPECT_EQ(view->model()->headerData(1, Qt::Vertical).toString(), "I");
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(as<QLineEdit>(form4->Edit28)->text(), "0,5");
    QToolButton* post = as<QToolButton>(form8->DBNavigator->Button(nbPost));
    ASSERT_NE(post, nullptr);
    EXPECT_TRUE(post->isEnabled());
    QTest::mouseClick(post, Qt::LeftButton);
    EXPECT_EQ(form8->Table1->State(), dsBrowse);
    EXPECT_FALSE(post->isEnabled());

    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(view->model()->rowCount(), 4) << "a new row below the last";
    EXPECT_EQ(view->model()->headerData(3, Qt::Vertical).toString(), "*");
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(view->model()->rowCount(), 3);
}

TEST_F(DataAwareOnScreen, TheNavigatorsButtonsCarryTheirHintsAndMoveTheRow) {
    QToolButton* next = as<QToolButton>(form8->DBNavigator->Button(nbNext));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->toolTip(), "Next record");
    EXPECT_FALSE(as<QToolButton>(form8->DBNavigator->Button(nbPrior))->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(form8->Table1->RecNo(), 2);
    EXPECT_EQ(view->model()->headerData(1, Qt::Vertical).toString(), QString::fromUtf8("▶"));
    EXPECT_TRUE(as<QToolButton>(form8->DBNavigator->Button(nbPrior))->isEnabled());
}

TEST_F(DataAwareOnScreen, TheLookupListIsAComboBoxWhoseChoiceMovesTheRow) {
    QComboBox* box = as<QComboBox>(form4->DBLookupComboBox1);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->view()->minimumWidth(), 200);
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(2), "Przepustnica");
    emit box->activated(2);
    EXPECT_EQ(form8->Table1->RecNo(), 3);
    EXPECT_EQ(box->currentText(), "Przepustnica");
    EXPECT_EQ(as<QLineEdit>(form4->Edit28)->text(), "0,62");
}

}  // namespace
}  // namespace duvo
