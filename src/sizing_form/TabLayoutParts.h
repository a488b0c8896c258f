#pragma once
// Pieces both tabs of the sizing window are built from: the kinds of edit and
// list of a state column, the unit combos, the pressure-mode panels and the
// captions of the rows. Names of the captions end in the tab's suffix.

#include <initializer_list>
#include <string>

#include "db/TDBEdit.h"
#include "sizing_form/LayoutGrid.h"

namespace duvo::grid {

// A process input of a state: empty, disabled, in the 3-D light colour.
TEdit* stateInput(Builder& b, const std::string& name, State state, int row, int maxLength);
// An input that exists once per tab (d, D1, D2, wall thickness), disabled likewise.
TEdit* tabInput(Builder& b, const std::string& name, int left, int row, int width, int maxLength);
// A read-only result that Tab skips.
TEdit* stateResult(Builder& b, const std::string& name, State state, int row, bool enabled,
                   int width = kValueWidth);
// A state's Kvs or diameter list: sorted, 12 rows.
TComboBox* stateList(Builder& b, const std::string& name, State state, int row, bool enabled);
// The disabled twin laid over a list, and the hidden twin of a velocity edit.
TComboBox* listCover(Builder& b, const std::string& name, State state, int row);
TEdit* velocityCover(Builder& b, const std::string& name, State state);
// A label right of a state's value ("<3m/s", "%", "dBm").
TLabel* besideResult(Builder& b, const std::string& name, const std::string& caption, State state, int row);
TComboBox* unitCombo(Builder& b, const std::string& name, int row, std::initializer_list<const char*> items,
                     const std::string& hint);
// "abs." or "nadc.": the chosen one lime with a border, the other silver.
TPanel* pressureMode(Builder& b, const std::string& name, const std::string& caption, bool absolute,
                     const std::string& hint);
// A state box over its column; the maximal one reaches to the mode panels.
TCheckBox* stateBox(Builder& b, const std::string& name, const std::string& caption, State state);
TComboBox* scratchList(Builder& b, const std::string& name, bool sorted);
// FL or Fd: shows a field of the valve-type table's current row.
TDBEdit* valveFactor(Builder& b, const std::string& name, int row, const std::string& field);
// "Typ zaworu" under the diameters.
TSpeedButton* valveTypeButton(TComponent* owner, TWinControl* group, const std::string& name);
// The hidden panel with the two characteristics, top right of the results.
TPanel* characteristicPanel(Builder& b, const std::string& name, TPanel*& linear,
                            const std::string& linearName, TPanel*& equalPercentage,
                            const std::string& equalPercentageName);

// The results group holds the taller verdict memos; the kind row lies under them.
TGroupBox* resultsGroup(Builder& b, const std::string& name, int top);
void belowMemos(std::initializer_list<TControl*> controls);

// Row captions and unit labels of the three groups.
void inputCaptions(Builder& b, const std::string& suffix);
void propertyCaptions(Builder& b, const std::string& suffix);
void resultCaptions(Builder& b, const std::string& suffix, const std::string& kvCaption);

}  // namespace duvo::grid
