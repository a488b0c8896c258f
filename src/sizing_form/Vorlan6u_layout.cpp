#include "common/InstallFolder.h"
#include "db/DefaultTables.h"
#include "sizing_form/Vorlan6u.h"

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
    table_ = std::make_unique<TTable>();
    Table1 = table_.get();
    Table1->setDatabaseName(tablesFolder(currentInstallFolder()));
    Table1->setTableName(kLiquidsTable);
    dataSource_ = std::make_unique<TDataSource>("Form6.DataSource1");
    DataSource1 = dataSource_.get();
    DataSource1->setDataSet(Table1);
    Table1->Open();
}

}  // namespace duvo
