#include "db/DefaultTables.h"
#include "reference_tables/TableWindowParts.h"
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

    Panel1 = navigatorStrip(this, this, 656);
    DBNavigator = tableNavigator(this, Panel1, "Form8.DataSource1");
    LMDButton1 = new TButton(this, Panel1, "LMDButton1");
    LMDButton1->SetBounds(264, 8, 90, 25);
    LMDButton1->SetCaption("Zamknij");
    LMDButton1->SetFont(TFont{"MS Sans Serif", 8, {true, false, false, false}, clBlue});

    DBGrid1 = tableGrid(this, this, "Form8.DataSource1");
    DBGrid1->SetFixedColor(clBtnShadow);
    // Every field in field order, as wide as 58, 14 and 14 characters; the
    // titles are fixed cells too, in the fixed cells' colour.
    const struct {
        const char* field;
        int width;
    } columns[] = {{"Typ zaworu", 352}, {"Wsp. Fl", 88}, {"Wsp. Fd", 88}};
    for (const auto& c : columns) {
        TColumn* column = DBGrid1->Columns().Add();
        column->SetFieldName(c.field);
        column->SetWidth(c.width);
        column->SetTitleColor(DBGrid1->FixedColor());
    }

    // The table is active in the window's resource.
    DataSource1 = new TDataSource(this, "DataSource1");
    Table1 = openedTable(this, DataSource1, kValveTypesTable);

    // The strip holds the focus when the window shows, so a key goes to the
    // window itself until a person clicks into the grid.
    SetActiveControl(Panel1);
    OnKeyDown = bind(this, &TForm8::FormKeyPress);
    Panel1->OnKeyDown = bind(this, &TForm8::FormKeyPress);
    DBGrid1->OnCellClick = bind(this, &TForm8::DBGrid1CellClick);
    LMDButton1->OnClick = bind(this, &TForm8::LMDButton1Click);
}

}  // namespace duvo
