#pragma once
// The order sheet laid out on a page panel: the logo, the title, every caption
// and cell with its design text, the headings and the rules. Both forms carry
// the same sheet; what differs between them (places, fonts, label names) is
// one table with a column for each form.

#include "order_sheet/OrderSheet.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Panel.h"

namespace duvo {

// The form's own font and the page's: the order form is drawn larger than the template.
struct SheetFonts {
    TFont form;
    TFont text;
    TFont heading;
    TFont title;
    TFont smallUnit;
};

SheetFonts sheetFonts(SheetForm form);

// What a form keeps of its sheet by name.
struct SheetControls {
    TImage* logo = nullptr;
    TLabel* Label19 = nullptr;
    TListBox* Memo1 = nullptr;
};

// Lays the sheet out on the page panel. The typed lines are labels on the
// template; the order form makes its own edits for them.
SheetControls buildSheet(TForm& form, TPanel& page, SheetForm which);

}  // namespace duvo
