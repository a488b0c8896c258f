#include "common/InstallFolder.h"
#include "db/DefaultTables.h"
#include "reference_tables/Vorlan6u.h"

namespace duvo {

TForm6* Form6 = nullptr;

TForm6::TForm6(TComponent* Owner) : TForm(Owner, "Form6") {
    layout();
}

void TForm6::layout() {
    SetCaption("DUVO 2010-Tabela Cieczy");
    SetBorderIcons(TBorderIcons{true, true, false, false});
    SetPosition(TPosition::poScreenCenter);
    SetAutoSize(true);
    SetShowHint(true);
    SetClientSize(641, 336);

    Panel1 = new TPanel(this, this, "Panel1");
    Panel1->SetBounds(0, 0, 641, 41);
    Panel1->SetAlign(TAlign::alTop);
    Panel1->SetBevelOuter(TBevelCut::bvNone);
    Panel2 = new TPanel(this, this, "Panel2");
    Panel2->SetAlign(TAlign::alClient);

    // The table is active in the window's resource: one that cannot be
    // opened fails the window's creation, and with it the start-up.
    DataSource1 = new TDataSource(this, "DataSource1");
    Table1 = new TTable(this, "Table1");
    Table1->SetDatabaseName(tablesFolder(currentInstallFolder()));
    Table1->SetTableName(kLiquidsTable);
    DataSource1->SetDataSet(Table1);
    Table1->SetActive(true);
}

}  // namespace duvo
