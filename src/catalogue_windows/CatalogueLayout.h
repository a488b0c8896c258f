#pragma once
// The pieces the catalogue windows, their add windows, dialogs and editors are
// laid out from: captions, lists, drop-down lists, entry boxes, buttons, the
// lowered header panel and the picture.

#include <string>

#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Panel.h"

namespace duvo::layout {

inline constexpr int kButtonHeight = 25;
inline constexpr int kBoxHeight = 21;
// From a caption's top to the box under it.
inline constexpr int kCaptionToBox = 16;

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

// A button no one sees: a window's named routine.
TButton* routine(TComponent* owner, TWinControl* parent, const std::string& name);
// A lowered panel with a bold caption at its left.
TPanel* header(TComponent* owner, TWinControl* parent, const std::string& name, const std::string& labelName,
               const std::string& text, int left, int top, int width, TLabel*& label);
TImage* picture(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top, int width,
                int height);

}  // namespace duvo::layout
