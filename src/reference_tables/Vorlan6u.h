#pragma once
// The liquids window: the liquids table, which the sizing window's liquid
// choice reads through this window's data source.

#include "db/TDataSource.h"
#include "db/TTable.h"
#include "ui/Form.h"
#include "ui/Panel.h"

namespace duvo {

class TForm6 : public TForm {
public:
    explicit TForm6(TComponent* Owner);

    TPanel* Panel1;
    TPanel* Panel2;
    TTable* Table1;
    TDataSource* DataSource1;

private:
    void layout();
};

extern TForm6* Form6;

}  // namespace duvo
