#pragma once
// The liquids window: the liquids table in a grid that every engineer may
// edit. The sizing window's liquid list and record boxes share its table's
// current row.

#include "db/TDBGrid.h"
#include "db/TDBNavigator.h"
#include "db/TDataSource.h"
#include "db/TTable.h"
#include "ui/Form.h"
#include "ui/Panel.h"

namespace duvo {

class TForm6 : public TForm {
public:
    explicit TForm6(TComponent* Owner);

    TPanel* Panel1;
    TDBNavigator* DBNavigator;
    TPanel* Panel2;
    TDBGrid* DBGrid1;
    TTable* Table1;
    TDataSource* DataSource1;

private:
    void layout();
};

extern TForm6* Form6;

}  // namespace duvo
