#pragma once
// A combo box that shows the text of one field of its table's current row; its
// items are its own.

#include "db/FieldDisplay.h"
#include "ui/ComboBox.h"

namespace duvo {

class TDBComboBox : public FieldDisplay<TComboBox> {
public:
    using FieldDisplay::FieldDisplay;
};

}  // namespace duvo
