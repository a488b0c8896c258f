#pragma once
// The frame every converter window shares: a lowered panel filling the window
// and a lowered inner panel at the window's own bounds, both in the menu colour.

#include "ui/Form.h"
#include "ui/Panel.h"

namespace duvo {

void addConverterPanels(TForm* form, TPanel*& Panel1, TPanel*& Panel2, int left, int top, int width,
                        int height);

}  // namespace duvo
