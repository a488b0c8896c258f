#pragma once
// The valve-type window: the valve-type table, whose factors the sizing
// window reads through this window's data source.

#include "db/TDataSource.h"
#include "db/TTable.h"
#include "ui/Form.h"
#include "ui/Panel.h"

namespace duvo {

class TForm8 : public TForm {
public:
    explicit TForm8(TComponent* Owner);

    TPanel* Panel1;
    TTable* Table1;
    TDataSource* DataSource1;

private:
    void layout();
};

extern TForm8* Form8;

}  // namespace duvo
