#include "proposal/PageTabs.h"

namespace duvo {

void setTabShown(TTabSheet& page, bool shown) {
    page.SetTabVisible(shown);
    TPageControl* control = page.PageControl();
    if (shown) {
        if (!control->ActivePage()) {
            control->SetActivePage(&page);
        }
        return;
    }
    if (control->ActivePage() != &page) {
        return;
    }
    TTabSheet* next = nullptr;
    for (int i = 0; i < control->PageCount() && !next; ++i) {
        if (control->Pages(i)->TabVisible()) {
            next = control->Pages(i);
        }
    }
    control->SetActivePage(next);
}

}  // namespace duvo
