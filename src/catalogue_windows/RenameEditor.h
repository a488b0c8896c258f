#pragma once
// The rename editors: each gives the type selected in a catalogue window a new
// name in the file, and on closing makes that window list and select the type
// under its name. One class serves both; the table in RenameEditorMembers.cpp
// holds how they differ, and each member is a class of its own deriving from it.

#include <cstddef>
#include <variant>

#include "catalogue/CatalogueImage.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Panel.h"

namespace duvo {

enum class RenamedType { zawor, silownik };

struct RenameEditorMember {
    const char* name;  // "Form38"
    const char* caption;
    const char* listCaption;  // over ListBox1
    std::size_t characters;   // the most bytes of a name: its cell's capacity
    TListBox* (*keyList)();   // the catalogue window's list: its selected item names the record
    TComboBox* (*nameBox)();  // the catalogue window's name box
    TButton* (*reload)();     // the catalogue window's reload of its names
};

const RenameEditorMember& renameEditorMember(RenamedType which);

class RenameEditor : public TForm {
public:
    TPanel* Panel1;
    TLabel* Label1;  // over the list
    TLabel* Label2;  // "Nowa nazwa"
    TListBox* ListBox1;
    TEdit* Edit1;
    TBitBtn* Button1;  // "Dodaj nazwę"
    TBitBtn* Button4;  // "Zapisz zmiany"
    TBitBtn* Button2;  // "Zamknij"

    void Edit1Change(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, char32_t& Key);
    void Button1Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    // However the window closes, the catalogue window lists its names again.
    void FormClose(TObject* Sender, TCloseAction& Action);

protected:
    RenameEditor(TComponent* Owner, RenamedType which);

private:
    void layout();

    RenamedType which_;
    const RenameEditorMember& member_;
    // The editor's image of its catalogue file, filled by every save.
    std::variant<ZaworyImage, SilownikiImage> image_;
};

}  // namespace duvo
