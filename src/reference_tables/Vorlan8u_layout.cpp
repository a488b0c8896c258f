#include "common/InstallFolder.h"
#include "db/DefaultTables.h"
#include "reference_tables/Vorlan8u.h"

namespace duvo {

TForm8* Form8 = nullptr;

TForm8::TForm8(TComponent* Owner) : TForm(Owner, "Form8") {
    layout();
}

void TForm8::layout() {
    SetCaption("DUVO 2010-Parametry typu zaworu");
    SetBorderIcons(TBorderIcons{true, true, false, false});
    SetPosition(TPosition::poScreenCenter);
    SetAutoSize(true);
    SetConstraints(TSizeConstraints{600, 0, 0, 0});
    SetClientSize(656, 346);

    Panel1 = new TPanel(this, this, "Panel1");
    Panel1->SetBounds(0, 0, 656, 41);
    Panel1->SetAlign(TAlign::alTop);
    Panel1->SetBevelOuter(TBevelCut::bvNone);

    // The table is active in the window's resource: one that cannot be
    // opened fails the window's creation, and with it the start-up.
    DataSource1 = new TDataSource(this, "DataSource1");
    Table1 = new TTable(this, "Table1");
    Table1->SetDatabaseName(tablesFolder(currentInstallFolder()));
    Table1->SetTableName(kValveTypesTable);
    DataSource1->SetDataSet(Table1);
    Table1->SetActive(true);
}

}  // namespace duvo
