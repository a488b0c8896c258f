#pragma once
// The valve-type window: the valve-type table in a grid that every engineer
// may edit. A click on a row makes it the sizing window's valve type: its name
// goes into the valve-type list, its factors into FL and Fd of both tabs.

#include <cstdint>

#include "db/TDBGrid.h"
#include "db/TDBNavigator.h"
#include "db/TDataSource.h"
#include "db/TTable.h"
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Panel.h"

namespace duvo {

class TForm8 : public TForm {
public:
    explicit TForm8(TComponent* Owner);

    TPanel* Panel1;
    TDBNavigator* DBNavigator;
    TButton* LMDButton1;  // "Zamknij"
    TDBGrid* DBGrid1;
    TTable* Table1;
    TDataSource* DataSource1;

    void DBGrid1CellClick(TColumn* Column);
    // F1 reaching the window itself (not typed into the grid) opens the help.
    void FormKeyPress(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
    void LMDButton1Click(TObject* Sender);

private:
    void layout();
};

extern TForm8* Form8;

}  // namespace duvo
