#pragma once
// The grid both tabs of the sizing window are laid out on. Each tab holds three
// group boxes, one under the other; inside a group a row has a caption column,
// three state columns (minimal, nominal, maximal from left to right), a unit
// column and a narrow block on the right. Extra rows under the state rows hold
// the controls that exist once per tab.

#include <string>

#include "sizing/TabState.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/Panel.h"

namespace duvo::grid {

inline constexpr int kRowPitch = 21;
inline constexpr int kRowHeight = 20;
inline constexpr int kFirstRowTop = 16;

inline constexpr int kCaptionLeft = 8;
inline constexpr int kColumnLeft = 180;
inline constexpr int kColumnPitch = 127;
inline constexpr int kColumnWidth = 122;
inline constexpr int kValueWidth = 64;  // an input or a result with a label beside it
inline constexpr int kListWidth = 90;
inline constexpr int kDropDownButtonWidth = 17;
inline constexpr int kUnitLeft = 563;
inline constexpr int kUnitWidth = 62;
inline constexpr int kRightLeft = 631;
inline constexpr int kRightWidth = 113;

// The extra rows of the inputs group: diameters in the middle, the valve's
// factors and the wall thickness on the right.
inline constexpr int kDiameterCaptionLeft = 164;
inline constexpr int kDiameterEditLeft = 398;
inline constexpr int kDiameterUnitLeft = 442;
inline constexpr int kValveLeft = 480;
inline constexpr int kValveEditLeft = 712;
inline constexpr int kWallEditLeft = 678;
inline constexpr int kWallUnitLeft = 710;
// The pressure-mode panels right of the state boxes, and the characteristic
// under the unit column of the results.
inline constexpr int kModeLeft = 586;
// The temperature range under "OBLICZ": a heading with its unit, then the
// minimum and maximum each on a row.
inline constexpr int kRangeValueLeft = 666;
inline constexpr int kRangeUnitOffset = 58;
inline constexpr int kCharacteristicLeft = 560;

// Where a page's contents start in the window, the tabs standing on its left edge.
inline constexpr int kPageLeft = 24;
inline constexpr int kPageTop = 2;
// The valve-type list, beside the "Typ zaworu" button of the inputs group.
inline constexpr int kValveTypeListLeft = 116;
inline constexpr int kValveTypeListWidth = 260;

inline constexpr int kGroupLeft = 4;
inline constexpr int kGroupWidth = 752;
inline constexpr int kInputRows = 9;
inline constexpr int kPropertyRows = 4;
inline constexpr int kResultRows = 8;
// The verdict memos of the results are taller than a row by this much; the
// row under them moves down by it.
inline constexpr int kMemoExtra = 10;

constexpr int rowTop(int row) {
    return kFirstRowTop + row * kRowPitch;
}

constexpr int groupHeight(int rows) {
    return kFirstRowTop + rows * kRowPitch + 3;
}

// Left edge of a state's column: the window shows minimal, nominal, maximal.
constexpr int columnLeft(State state) {
    int position = state == State::Minimal ? 0 : state == State::Nominal ? 1 : 2;
    return kColumnLeft + position * kColumnPitch;
}

// Creates the controls of one parent at grid positions; the owner deletes them.
class Builder {
public:
    Builder(TComponent* owner, TWinControl* parent) : owner_(owner), parent_(parent) {}

    TComponent* owner() const { return owner_; }
    TWinControl* parent() const { return parent_; }

    TGroupBox* group(const std::string& name, const std::string& caption, int top, int rows);

    // A caption whose text starts at left, centred on the row.
    TLabel* label(const std::string& name, const std::string& caption, int left, int row);
    // A small lowered (subscript) or raised (superscript) part right after base.
    TLabel* index(const std::string& name, const std::string& text, TLabel* base, bool raised = false);

    TEdit* edit(const std::string& name, int left, int row, int width = kValueWidth);
    TComboBox* list(const std::string& name, int left, int row, int width = kListWidth);
    TCheckBox* checkBox(const std::string& name, const std::string& caption, int left, int row, int width);
    TButton* button(const std::string& name, const std::string& caption, int left, int row, int width);
    TBitBtn* bitBtn(const std::string& name, const std::string& caption, int left, int row, int width,
                    int rows = 1);
    TPanel* panel(const std::string& name, const std::string& caption, int left, int row, int width);
    TMemo* memo(const std::string& name, int left, int row, int width, int extraHeight = 0);
    // A hidden button: a named routine of the window.
    TButton* routine(const std::string& name);

private:
    TComponent* owner_;
    TWinControl* parent_;
};

}  // namespace duvo::grid
