#include "reference_tables/TableWindowParts.h"

#include "common/InstallFolder.h"

namespace duvo {

TPanel* navigatorStrip(TComponent* owner, TWinControl* window, int width) {
    auto* strip = new TPanel(owner, window, "Panel1");
    strip->SetBounds(0, 0, width, 41);
    strip->SetAlign(TAlign::alTop);
    strip->SetBevelOuter(TBevelCut::bvNone);
    return strip;
}

TDBNavigator* tableNavigator(TComponent* owner, TPanel* strip, const std::string& source) {
    auto* navigator = new TDBNavigator(owner, strip, "DBNavigator");
    navigator->SetBounds(8, 8, 240, 25);
    navigator->SetFlat(true);
    for (const char* hint :
         {"Pierwszy rekord", "Wcześniejszy rekord", "Następny rekord", "Ostatni rekord", "Dodaj rekord",
          "Skasuj rekord", "Edytuj rekord", "Post edit", "Cofnij", "Odśwież dane"}) {
        navigator->Hints().Add(hint);
    }
    navigator->SetDataSourceName(source);
    return navigator;
}

TDBGrid* tableGrid(TComponent* owner, TWinControl* parent, const std::string& source) {
    auto* grid = new TDBGrid(owner, parent, "DBGrid1");
    grid->SetAlign(TAlign::alClient);
    grid->SetOptions({dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs,
                      dgConfirmDelete, dgCancelOnExit, dgMultiSelect});
    grid->SetTitleFont(TFont{"Tahoma", 10, {}, clWindowText});
    grid->SetDataSourceName(source);
    return grid;
}

TTable* openedTable(TComponent* owner, TDataSource* source, const std::string& file) {
    auto* table = new TTable(owner, "Table1");
    table->SetDatabaseName(tablesFolder(currentInstallFolder()));
    table->SetTableName(file);
    source->SetDataSet(table);
    table->SetActive(true);
    return table;
}

}  // namespace duvo
