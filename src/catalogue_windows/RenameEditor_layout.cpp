#include "catalogue_windows/CatalogueLayout.h"
#include "catalogue_windows/RenameEditor.h"

namespace duvo {

RenameEditor::RenameEditor(TComponent* Owner, RenamedType which)
    : TForm(Owner, renameEditorMember(which).name), which_(which), member_(renameEditorMember(which)) {
    if (which == RenamedType::silownik) {
        image_.emplace<SilownikiImage>();
    }
    layout();
}

void RenameEditor::layout() {
    using namespace layout;
    Panel1 = layout::smallWindow(this, member_.caption, TFormBorderStyle::bsSingle);
    Panel1->SetBounds(0, 0, 358, 160);
    Edit1 = entryBox(this, Panel1, "Edit1", 196, 24, 150);
    Label1 = caption(this, Panel1, "Label1", member_.listCaption, 12, 8);
    ListBox1 = list(this, Panel1, "ListBox1", 12, 24, 170, 124);
    Label2 = caption(this, Panel1, "Label2", "Nowa nazwa", 196, 8);
    Button1 = button(this, Panel1, "Button1", "Dodaj nazwę", 196, 56, 150, false);
    Button4 = button(this, Panel1, "Button4", "Zapisz zmiany", 196, 92, 150, false);
    Button2 = button(this, Panel1, "Button2", "Zamknij", 196, 123, 150);
    SetClientSize(Panel1->Width(), Panel1->Height());

    OnClose = bind(this, &RenameEditor::FormClose);
    Edit1->OnChange = bind(this, &RenameEditor::Edit1Change);
    Edit1->OnKeyPress = bind(this, &RenameEditor::Edit1KeyPress);
    Button1->OnClick = bind(this, &RenameEditor::Button1Click);
    Button4->OnClick = bind(this, &RenameEditor::Button4Click);
    Button2->OnClick = bind(this, &RenameEditor::Button2Click);
}

}  // namespace duvo
