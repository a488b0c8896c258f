#include "db/TableWindows.h"

#include "db/TableFiles.h"

namespace duvo::test {

TTableWindow::TTableWindow(TComponent* owner, const std::string& name, const std::filesystem::path& folder,
                           const std::string& tableName)
    : TForm(owner, name) {
    SetClientSize(641, 336);
    Panel1 = new TPanel(this, this, "Panel1");
    Panel1->SetHeight(41);
    Panel1->SetAlign(TAlign::alTop);
    DBNavigator = new TDBNavigator(this, Panel1, "DBNavigator");
    DBNavigator->SetBounds(8, 8, 240, 25);
    DBNavigator->SetFlat(true);
    DBNavigator->SetDataSourceName(name + ".DataSource1");
    Zamknij = new TButton(this, Panel1, "Zamknij");
    Zamknij->SetBounds(300, 8, 75, 25);
    Panel2 = new TPanel(this, this, "Panel2");
    Panel2->SetAlign(TAlign::alClient);
    DBGrid1 = new TDBGrid(this, Panel2, "DBGrid1");
    DBGrid1->SetAlign(TAlign::alClient);
    DBGrid1->SetOptions({dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs,
                         dgConfirmDelete, dgCancelOnExit, dgMultiSelect});
    DBGrid1->SetDataSourceName(name + ".DataSource1");
    DataSource1 = new TDataSource(this, "DataSource1");
    Table1 = new TTable(this, "Table1");
    Table1->SetDatabaseName(folder);
    Table1->SetTableName(tableName);
    Table1->SetActive(true);
    DataSource1->SetDataSet(Table1);
}

TBoundControlsWindow::TBoundControlsWindow(TComponent* owner) : TForm(owner, "Form4") {
    SetClientSize(792, 534);
    DB111 = new TDBLookupComboBox(this, this, "DB111");
    DB111->SetBounds(8, 8, 150, 21);
    DB111->SetListSourceName("Form6.DataSource1");
    DB111->SetListField("Nazwa Cieczy");
    DB111->SetKeyField("Nazwa Cieczy");
    DB111->SetDropDownCount(5);
    DB111->SetDropDownWidth(150);
    DB111->OnClick = [this](TObject*) { log.push_back("DB111Click:" + DBC1->Text()); };
    Edit62 = new TEdit(this, this, "Edit62");
    Edit62->SetBounds(8, 8, 133, 21);
    Edit62->SetEnabled(false);
    DBC1 = new TDBComboBox(this, this, "DBC1");
    DBC1->SetVisible(false);
    DBC1->SetDataSourceName("Form6.DataSource1");
    DBC1->SetDataField("Gestosc");
    DBC2 = new TDBComboBox(this, this, "DBC2");
    DBC2->SetVisible(false);
    DBC2->SetDataSourceName("Form6.DataSource1");
    DBC2->SetDataField("Temperatura");
    auto factorBox = [this](const char* name, const char* field, int top) {
        auto* box = new TDBEdit(this, this, name);
        box->SetBounds(200, top, 50, 21);
        box->SetEnabled(false);
        box->SetTabStop(false);
        box->SetDataSourceName("Form8.DataSource1");
        box->SetDataField(field);
        box->OnChange = [this, box](TObject*) { log.push_back(box->Name() + "Change:" + box->Text()); };
        return box;
    };
    Edit28 = factorBox("Edit28", "Wsp. Fl", 40);
    Edit29 = factorBox("Edit29", "Wsp. Fd", 70);
    Edit68 = factorBox("Edit68", "Wsp. Fl", 100);
}

void TableWindows::SetUp() {
    makeLiquids(folder.path());
    makeValveTypes(folder.path());
    form4 = new TBoundControlsWindow(&app);
    form6 = new TTableWindow(&app, "Form6", folder.path(), "Ciecze.db");
    form8 = new TTableWindow(&app, "Form8", folder.path(), "Typ zaworu.DB");
    form4->Show();
    form6->Show();
    form8->Show();
    form4->log.clear();
}

void TableWindows::TearDown() {
    delete form8;
    delete form6;
    delete form4;
}

std::vector<std::string> TableWindows::column(const TDBGrid& grid, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < grid.RowCount(); ++row) {
        texts.push_back(grid.CellText(column, row));
    }
    return texts;
}

std::vector<std::string> TableWindows::storedColumn(const std::string& tableName,
                                                    const std::string& field) const {
    return test::storedColumn(folder.path(), tableName, field);
}

}  // namespace duvo::test
