#pragma once
// The column editors: each changes one list of the type selected in a
// catalogue window and rewrites that column of its record in the file. Eight
// take typed texts; the actuator-type editor picks names from the actuator
// catalogue. One class serves them all; the table in ColumnEditorMembers.cpp
// holds how the nine members differ, and each member is a class of its own
// deriving from it. A control a member does not have is nullptr.

#include <cstddef>
#include <variant>

#include "catalogue/CatalogueImage.h"
#include "catalogue/CatalogueRecords.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Panel.h"

namespace duvo {

enum class EditedList {
    srednica,
    kvs,
    przylacze,
    silownik,
    rodzaj,
    sterowanie,
    sprzezenie,
    napiecie,
    dodatki
};

// What an add leaves selected and enabled.
enum class AfterAdd {
    keepEntry,    // the entry added stays selected
    noSelection,  // no entry stays selected
    disableAdd,   // no entry stays selected and the add button is disabled
};

struct ColumnEditorMember {
    const char* name;  // "Form23"
    const char* caption;
    const char* listCaption;  // over ListBox1
    const char* boxCaption;   // over Edit1, or over ListBox2 in the pick list
    const char* unit;         // beside Edit1, or nullptr
    bool raisedThree;         // the unit is m3/h
    const char* addCaption;
    const char* deleteCaption;
    std::variant<ZaworColumn, SilownikColumn> column;
    int rows;                // the most entries: the rows of a record
    std::size_t characters;  // the most bytes of an entry: its cell's capacity
    bool number;             // diameters and Kvs values: digits and one comma
    AfterAdd afterAdd;
    bool deleteDisables;
    bool pickList;
    TListBox* (*keyList)();  // the catalogue window's list: its selected item names the record
    TComboBox* (*target)();  // the catalogue window's drop-down list of the column
};

const ColumnEditorMember& columnEditorMember(EditedList which);

class ColumnEditor : public TForm {
public:
    TPanel* Panel1 = nullptr;
    TLabel* Label1 = nullptr;  // over the list
    TLabel* Label2 = nullptr;  // over the box, or over the offered names
    TLabel* Label3 = nullptr;  // the unit
    TLabel* Label4 = nullptr;  // its raised "3"

    TListBox* ListBox1 = nullptr;  // the column being edited
    TEdit* Edit1 = nullptr;        // the next entry (text editors)
    TListBox* ListBox2 = nullptr;  // the actuator names offered (pick list)

    TBitBtn* Button1 = nullptr;  // add
    TBitBtn* Button3 = nullptr;  // delete
    TBitBtn* BitBtn1 = nullptr;  // "Dodaj wszystko" (pick list)
    TBitBtn* BitBtn2 = nullptr;  // "Usuń wszystko" (pick list)
    TBitBtn* Button4 = nullptr;  // "Zapisz zmiany"
    TBitBtn* Button2 = nullptr;  // "Zamknij"

    void Edit1Change(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, char32_t& Key);
    void Button1Click(TObject* Sender);
    void ListBox1Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    // The pick list.
    void ListBox2Click(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);

protected:
    ColumnEditor(TComponent* Owner, EditedList which);

private:
    void layout();
    void layoutTextEditor();
    void layoutPickList();
    void addTyped();
    void addPicked();

    const ColumnEditorMember& member_;
    // The editor's image of its catalogue file, filled by every save.
    std::variant<ZaworyImage, SilownikiImage> image_;
};

}  // namespace duvo
