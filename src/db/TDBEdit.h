#pragma once
// An edit box that shows one field of its table's current row.

#include "db/FieldDisplay.h"
#include "ui/Edit.h"

namespace duvo {

class TDBEdit : public FieldDisplay<TEdit> {
public:
    using FieldDisplay::FieldDisplay;
};

}  // namespace duvo
