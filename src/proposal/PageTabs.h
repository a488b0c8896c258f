#pragma once
// Showing and hiding a page's tab as the page control does on screen: a page
// whose tab goes hides with it, and the control shows the first page that
// still has a tab, or none; a tab that comes back to a control showing no
// page shows its page.

#include "ui/PageControl.h"

namespace duvo {

void setTabShown(TTabSheet& page, bool shown);

}  // namespace duvo
