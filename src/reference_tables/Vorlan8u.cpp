// The valve-type window's handlers: the grid click that hands the selected
// valve types to the sizing window, help and closing.
#include "reference_tables/Vorlan8u.h"

#include "sizing_form/Dobor_zaworu.h"
#include "ui/Help.h"
#include "ui/Keys.h"

namespace duvo {

// Every selected row in table order becomes the current row in turn: the list
// holds all their names, and the factor boxes end on the last row's factors,
// which the bound boxes of the other-liquids tab show as well. The names go
// into the list once every row could be reached, so a row that cannot become
// current (an edit the table refuses to post) leaves the list as it was.
void TForm8::DBGrid1CellClick(TColumn*) {
    const TBookmarkList rows = DBGrid1->SelectedRows();
    TComboBox* types = Form4->DBLookupComboBox1;
    if (rows.Count() > 0) {
        TStrings names;
        for (int i = 0; i < rows.Count(); ++i) {
            Table1->GotoBookmark(rows[i]);
            names.Add(Table1->Fields[0]->AsString());
            Form4->Edit28->SetText(Table1->Fields[1]->AsString());
            Form4->Edit29->SetText(Table1->Fields[2]->AsString());
        }
        types->Items().Assign(names);
    }
    types->SetItemIndex(0);
}

void TForm8::FormKeyPress(TObject*, std::uint16_t& Key, TShiftState) {
    if (Key == VK_F1) {
        showHelp();
    }
}

void TForm8::LMDButton1Click(TObject*) {
    Close();
}

}  // namespace duvo
