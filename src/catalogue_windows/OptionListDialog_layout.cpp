#include <string>

#include "catalogue_windows/CatalogueLayout.h"
#include "catalogue_windows/OptionListDialog.h"

namespace duvo {

using namespace layout::listWindow;

OptionListDialog::OptionListDialog(TComponent* Owner, OptionList which)
    : TForm(Owner, optionListMember(which).name), member_(optionListMember(which)) {
    layout();
}

void OptionListDialog::layout() {
    using namespace layout;
    Panel1 = layout::smallWindow(this, member_.caption, TFormBorderStyle::bsToolWindow);
    Panel1->SetColor(clMenuBar);
    if (member_.pickList) {
        layoutPickList();
    } else {
        layoutTextDialog();
    }
    if (std::string(member_.closeName) == "Button2") {
        Button2 = closeButton_;
        Button2->OnClick = bind(this, &OptionListDialog::Button2Click);
    }
    SetClientSize(Panel1->Width(), Panel1->Height());

    OnClose = bind(this, &OptionListDialog::FormClose);
    ListBox1->OnClick = bind(this, &OptionListDialog::ListBox1Click);
    Button1->OnClick = bind(this, &OptionListDialog::Button1Click);
    if (Button3) {
        Button3->OnClick = bind(this, &OptionListDialog::Button3Click);
    }
}

// The list at the left; the box, the buttons and the picture at the right.
void OptionListDialog::layoutTextDialog() {
    using namespace layout;
    sizePanel(Panel1, false);
    Edit1 = listWindow::entryBox(this, Panel1, member_.unit, member_.raisedThree, "Label6", "Label7", Label6,
                                 Label7);
    Label5 = caption(this, Panel1, "Label5", member_.listCaption, 12, 8);
    ListBox1 = list(this, Panel1, "ListBox1", 12, kListTop, 170, kListHeight);
    Label4 = caption(this, Panel1, "Label4", member_.boxCaption, kRightLeft, 8);
    Button1 = button(this, Panel1, "Button1", member_.addCaption, kRightLeft, 56, kRightWidth, false);
    if (member_.deleteCaption) {
        Button3 = button(this, Panel1, "Button3", member_.deleteCaption, kRightLeft, 88, kRightWidth, false);
    }
    if (member_.picture) {
        Image1 = picture(this, Panel1, "Image1", kRightLeft, 122, kRightWidth, 80);
    }
    closeButton_ = button(this, Panel1, member_.closeName, "Zamknij", kRightLeft, kCloseTop, kRightWidth);

    Edit1->OnChange = bind(this, &OptionListDialog::Edit1Change);
    Edit1->OnKeyPress = bind(this, &OptionListDialog::Edit1KeyPress);
}

// The offered names at the left, the chosen ones at the right, the buttons
// between them.
void OptionListDialog::layoutPickList() {
    using namespace layout;
    sizePanel(Panel1, true);
    Label4 = caption(this, Panel1, "Label4", member_.boxCaption, 12, 8);
    ListBox2 = list(this, Panel1, "ListBox2", 12, kListTop, 150, kListHeight);
    Label5 = caption(this, Panel1, "Label5", member_.listCaption, kChosenLeft, 8);
    ListBox1 = list(this, Panel1, "ListBox1", kChosenLeft, kListTop, 150, kListHeight - 33);
    Button1 = button(this, Panel1, "Button1", member_.addCaption, kMiddleLeft, 40, kMiddleWidth, false);
    Button3 = button(this, Panel1, "Button3", member_.deleteCaption, kMiddleLeft, 72, kMiddleWidth, false);
    BitBtn3 = button(this, Panel1, "BitBtn3", "Dodaj wszystko", kMiddleLeft, 120, kMiddleWidth);
    BitBtn4 = button(this, Panel1, "BitBtn4", "Usuń wszystko", kMiddleLeft, 152, kMiddleWidth);
    closeButton_ = button(this, Panel1, member_.closeName, "Zamknij", kChosenLeft, kCloseTop, 150);

    ListBox2->OnClick = bind(this, &OptionListDialog::ListBox2Click);
    BitBtn3->OnClick = bind(this, &OptionListDialog::BitBtn3Click);
    BitBtn4->OnClick = bind(this, &OptionListDialog::BitBtn4Click);
}

}  // namespace duvo
