#include "db/DefaultTables.h"
#include "reference_tables/TableWindowParts.h"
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

    Panel1 = navigatorStrip(this, this, 641);
    DBNavigator = tableNavigator(this, Panel1, "Form6.DataSource1");

    Panel2 = new TPanel(this, this, "Panel2");
    Panel2->SetAlign(TAlign::alClient);
    DBGrid1 = tableGrid(this, Panel2, "Form6.DataSource1");
    // "Ciśnienie krytyczne" needs 134 pixels in the title font to show whole.
    const struct {
        const char* field;
        const char* title;
        TColor titleColor;
        int width;
    } columns[] = {
        {"Nazwa Cieczy", "Nazwa Cieczy", clMedGray, 125}, {"Temperatura", "Temperatura", clBtnShadow, 90},
        {"Gestosc", "Gęstość", clBtnShadow, 80},          {"Lepkosc", "Lepkość", clBtnShadow, 80},
        {"Cos", "Prężność pary", clBtnShadow, 100},       {"Cos1", "Ciśnienie krytyczne", clBtnShadow, 134},
    };
    for (const auto& c : columns) {
        TColumn* column = DBGrid1->Columns().Add();
        column->SetFieldName(c.field);
        column->SetTitleCaption(c.title);
        column->SetTitleColor(c.titleColor);
        column->SetWidth(c.width);
    }

    // The table is active in the window's resource.
    DataSource1 = new TDataSource(this, "DataSource1");
    Table1 = openedTable(this, DataSource1, kLiquidsTable);
}

}  // namespace duvo
