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

// A catalogue or add window: centred on the screen, sizing itself to its
// contents, with the system menu and minimise in its frame.
void catalogueWindow(TForm* form, const std::string& text);

// A small window centred on the screen with only a close box in its frame,
// sizing itself to the one lowered panel that holds its controls.
TPanel* smallWindow(TForm* form, const std::string& text, TFormBorderStyle style);

// The tops of the rows of a window, each a caption over a box, one under
// another from the first row down.
struct RowTops {
    int first;
    constexpr int operator()(int row) const { return first + row * 46; }
};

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

// The dialogs and editors of one list. A typed list stands at the left and
// the box, its unit and the buttons at the right; picked names stand at the
// right, the names offered at the left and the buttons between them. The
// close button is at the bottom of the right column.
namespace listWindow {
inline constexpr int kListTop = 24;
inline constexpr int kListHeight = 212;
inline constexpr int kRightLeft = 196;
inline constexpr int kRightWidth = 150;
inline constexpr int kMiddleLeft = 170;
inline constexpr int kMiddleWidth = 100;
inline constexpr int kChosenLeft = kMiddleLeft + kMiddleWidth + 8;
inline constexpr int kCloseTop = kListTop + kListHeight - kButtonHeight;

// The panel around either arrangement.
void sizePanel(TPanel* panel, bool pickList);

// The box of a typed list at the top of the right column, narrower when its
// unit stands beside it.
TEdit* entryBox(TComponent* owner, TPanel* panel, const char* unit, bool raisedThree,
                const std::string& unitName, const std::string& threeName, TLabel*& unitLabel,
                TLabel*& three);
}  // namespace listWindow

// A button no one sees: a window's named routine.
TButton* routine(TComponent* owner, TWinControl* parent, const std::string& name);
// A lowered panel with a bold caption at its left.
TPanel* header(TComponent* owner, TWinControl* parent, const std::string& name, const std::string& labelName,
               const std::string& text, int left, int top, int width, TLabel*& label);
TImage* picture(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top, int width,
                int height);

}  // namespace duvo::layout
