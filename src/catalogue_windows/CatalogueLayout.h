#pragma once
// The pieces the catalogue windows, their add windows, dialogs and editors are
// laid out from: captions, lists, drop-down lists, entry boxes, buttons, the
// lowered header panel and the picture.

#include <string>

#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Panel.h"

namespace duvo::layout {

inline constexpr int kButtonHeight = 25;
inline constexpr int kBoxHeight = 21;
// From a caption's top to the box under it.
inline constexpr int kCaptionToBox = 16;

// A small window centred on the screen with only a close box in its frame,
// sizing itself to the one lowered panel that holds its controls.
TPanel* smallWindow(TForm* form, const std::string& text, TFormBorderStyle style);

TLabel* caption(TComponent* owner, TWinControl* parent, const std::string& name, const std::string& text,
                int left, int top);
TListBox* list(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top, int width,
               int height);
// A drop-down list that cannot be typed into.
TComboBox* dropDownList(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top,
                        int width, bool sorted);
TEdit* entryBox(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top,
                int width);
TBitBtn* button(TComponent* owner, TWinControl* parent, const std::string& name, const std::string& text,
                int left, int top, int width, bool enabled = true);
// The lists of a type in the catalogue and add windows: each a caption over a
// drop-down list with a button beside it, all alike in one window.
struct ListRows {
    TComponent* owner;
    TWinControl* parent;
    int left;
    int comboWidth;
    bool sorted;
    const char* buttonText;
    int buttonWidth;
    bool buttonEnabled;

    void add(int top, const std::string& labelName, const std::string& text, const std::string& comboName,
             const std::string& buttonName, TLabel*& label, TComboBox*& combo, TBitBtn*& rowButton) const;
};

// The unit beside an entry box, and for "[m /h]" the raised "3" in its gap;
// nothing without a unit.
void unitCaption(TComponent* owner, TWinControl* parent, const std::string& unitName,
                 const std::string& threeName, const char* unit, bool raisedThree, int left, int top,
                 TLabel*& unitLabel, TLabel*& three);

// A button no one sees: a window's named routine.
TButton* routine(TComponent* owner, TWinControl* parent, const std::string& name);
// A lowered panel with a bold caption at its left.
TPanel* header(TComponent* owner, TWinControl* parent, const std::string& name, const std::string& labelName,
               const std::string& text, int left, int top, int width, TLabel*& label);
TImage* picture(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top, int width,
                int height);

}  // namespace duvo::layout
