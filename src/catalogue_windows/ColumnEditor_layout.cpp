#include "catalogue_windows/CatalogueLayout.h"
#include "catalogue_windows/ColumnEditor.h"

namespace duvo {

using namespace layout::listWindow;

namespace {

// "Zapisz zmiany" over "Zamknij" at the bottom of the right column.
constexpr int kSaveTop = kCloseTop - 31;

}  // namespace

ColumnEditor::ColumnEditor(TComponent* Owner, EditedList which)
    : TForm(Owner, columnEditorMember(which).name), member_(columnEditorMember(which)) {
    if (std::holds_alternative<SilownikColumn>(member_.column)) {
        image_.emplace<SilownikiImage>();
    }
    layout();
}

void ColumnEditor::layout() {
    Panel1 = layout::smallWindow(this, member_.caption, TFormBorderStyle::bsSingle);
    if (member_.pickList) {
        layoutPickList();
    } else {
        layoutTextEditor();
    }
    SetClientSize(Panel1->Width(), Panel1->Height());

    OnClose = bind(this, &ColumnEditor::FormClose);
    ListBox1->OnClick = bind(this, &ColumnEditor::ListBox1Click);
    Button1->OnClick = bind(this, &ColumnEditor::Button1Click);
    Button3->OnClick = bind(this, &ColumnEditor::Button3Click);
    Button4->OnClick = bind(this, &ColumnEditor::Button4Click);
    Button2->OnClick = bind(this, &ColumnEditor::Button2Click);
}

// The list at the left; the box and the buttons at the right.
void ColumnEditor::layoutTextEditor() {
    using namespace layout;
    sizePanel(Panel1, false);
    Edit1 = listWindow::entryBox(this, Panel1, member_.unit, member_.raisedThree, "Label3", "Label4", Label3,
                                 Label4);
    Label1 = caption(this, Panel1, "Label1", member_.listCaption, 12, 8);
    ListBox1 = list(this, Panel1, "ListBox1", 12, kListTop, 170, kListHeight);
    Label2 = caption(this, Panel1, "Label2", member_.boxCaption, kRightLeft, 8);
    Button1 = button(this, Panel1, "Button1", member_.addCaption, kRightLeft, 56, kRightWidth, false);
    Button3 = button(this, Panel1, "Button3", member_.deleteCaption, kRightLeft, 88, kRightWidth, false);
    Button4 = button(this, Panel1, "Button4", "Zapisz zmiany", kRightLeft, kSaveTop, kRightWidth, false);
    Button2 = button(this, Panel1, "Button2", "Zamknij", kRightLeft, kCloseTop, kRightWidth);

    Edit1->OnChange = bind(this, &ColumnEditor::Edit1Change);
    Edit1->OnKeyPress = bind(this, &ColumnEditor::Edit1KeyPress);
}

// The actuator names offered at the left, the column at the right, the
// buttons between them.
void ColumnEditor::layoutPickList() {
    using namespace layout;
    sizePanel(Panel1, true);
    Label2 = caption(this, Panel1, "Label2", member_.boxCaption, 12, 8);
    ListBox2 = list(this, Panel1, "ListBox2", 12, kListTop, 150, kListHeight);
    Label1 = caption(this, Panel1, "Label1", member_.listCaption, kChosenLeft, 8);
    ListBox1 = list(this, Panel1, "ListBox1", kChosenLeft, kListTop, 150, kSaveTop - kListTop - 8);
    Button1 = button(this, Panel1, "Button1", member_.addCaption, kMiddleLeft, 40, kMiddleWidth, false);
    Button3 = button(this, Panel1, "Button3", member_.deleteCaption, kMiddleLeft, 72, kMiddleWidth, false);
    BitBtn1 = button(this, Panel1, "BitBtn1", "Dodaj wszystko", kMiddleLeft, 120, kMiddleWidth);
    BitBtn2 = button(this, Panel1, "BitBtn2", "Usuń wszystko", kMiddleLeft, 152, kMiddleWidth);
    Button4 = button(this, Panel1, "Button4", "Zapisz zmiany", kChosenLeft, kSaveTop, 150, false);
    Button2 = button(this, Panel1, "Button2", "Zamknij", kChosenLeft, kCloseTop, 150);

    ListBox2->OnClick = bind(this, &ColumnEditor::ListBox2Click);
    BitBtn1->OnClick = bind(this, &ColumnEditor::BitBtn1Click);
    BitBtn2->OnClick = bind(this, &ColumnEditor::BitBtn2Click);
}

}  // namespace duvo
