#pragma once
// The option list dialogs: each builds one list of a new valve or actuator
// type for its add window and hands it over when it closes. Seven take typed
// texts; the actuator-type dialog picks names from the actuator catalogue.
// One class serves them all; the table in OptionListMembers.cpp holds how
// the members differ, and each member is a class of its own deriving from it.
// A control a member does not have is nullptr.

#include <cstddef>

#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Panel.h"

namespace duvo {

enum class OptionList { srednica, kvs, przylacze, silownik, sterowanie, sprzezenie, napiecie, dodatki };

struct OptionListMember {
    const char* name;  // "Form20"
    const char* caption;
    const char* listCaption;  // over ListBox1
    const char* boxCaption;   // over Edit1, or over ListBox2 in the pick list
    const char* unit;         // beside Edit1, or nullptr
    bool raisedThree;         // the unit is m3/h
    bool picture;
    const char* addCaption;
    const char* deleteCaption;  // nullptr: no delete button
    const char* closeName;      // the close button's name
    int entries;                // the most entries of the list: a record's rows
    std::size_t characters;     // the most bytes of an entry: its cell's capacity
    bool number;                // diameters and Kvs values: digits and one comma
    bool changeClearsSelection;
    bool pickList;
    TComboBox* (*target)();  // the add window's drop-down list that takes the list
    void (*entryChanged)();  // the add window's "Zapisz zmiany" follows the entry
};

const OptionListMember& optionListMember(OptionList which);

class OptionListDialog : public TForm {
public:
    TPanel* Panel1 = nullptr;
    TLabel* Label5 = nullptr;  // over the list
    TLabel* Label4 = nullptr;  // over the box, or over the offered names
    TLabel* Label6 = nullptr;  // the unit
    TLabel* Label7 = nullptr;  // its raised "3"
    TImage* Image1 = nullptr;

    TListBox* ListBox1 = nullptr;  // the list being built
    TEdit* Edit1 = nullptr;        // the next entry (text dialogs)
    TListBox* ListBox2 = nullptr;  // the names offered (pick list)

    TBitBtn* Button1 = nullptr;  // add
    TBitBtn* Button3 = nullptr;  // delete
    TBitBtn* BitBtn3 = nullptr;  // "Dodaj wszystko" (pick list)
    TBitBtn* BitBtn4 = nullptr;  // "Usuń wszystko" (pick list)
    TBitBtn* Button2 = nullptr;  // "Zamknij" (Button11 in the additional-parameters dialog)

    void Edit1Change(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, char32_t& Key);
    void Button1Click(TObject* Sender);
    void ListBox1Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    // Hands the list over, however the dialog closes.
    void FormClose(TObject* Sender, TCloseAction& Action);

    // The pick list.
    void ListBox2Click(TObject* Sender);
    void BitBtn3Click(TObject* Sender);
    void BitBtn4Click(TObject* Sender);

protected:
    OptionListDialog(TComponent* Owner, OptionList which);
    const OptionListMember& member() const { return member_; }
    // The close button under the member's name.
    TBitBtn* closeButton() const { return closeButton_; }

private:
    void layout();
    void layoutTextDialog();
    void layoutPickList();
    void addTyped();
    void addPicked();

    const OptionListMember& member_;
    TBitBtn* closeButton_ = nullptr;
};

}  // namespace duvo
