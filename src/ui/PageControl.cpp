#include "ui/PageControl.h"

#include <algorithm>

namespace duvo {

TPageControl::TPageControl(TComponent* owner, TWinControl* parent, std::string name)
    : TWinControl(owner, parent, std::move(name)) {
    makeFocusable();
    SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
    for (TTabSheet* p : pages_) {
        p->pageControl_ = nullptr;
    }
}

void TPageControl::addPage(TTabSheet* page) {
    pages_.push_back(page);
    notify(Change::Items);
    if (!active_) {
        SetActivePage(page);
    }
}

void TPageControl::removePage(TTabSheet* page) {
    pages_.erase(std::remove(pages_.begin(), pages_.end(), page), pages_.end());
    if (active_ == page) {
        active_ = nullptr;
        notify(Change::ItemIndex);
    }
    notify(Change::Items);
}

void TPageControl::SetActivePage(TTabSheet* page) {
    if (!page || page->pageControl_ == this) {
        update(active_, page, Change::ItemIndex);
    }
}

TTabSheet* TPageControl::visibleTab(int tabIndex) const {
    int i = 0;
    for (TTabSheet* p : pages_) {
        if (p->tabVisible_) {
            if (i == tabIndex) {
                return p;
            }
            ++i;
        }
    }
    return nullptr;
}

int TPageControl::TabIndex() const {
    if (!active_ || !active_->tabVisible_) {
        return -1;
    }
    int i = 0;
    for (TTabSheet* p : pages_) {
        if (p == active_) {
            return i;
        }
        if (p->tabVisible_) {
            ++i;
        }
    }
    return -1;
}

void TPageControl::SetTabIndex(int index) {
    if (TTabSheet* p = visibleTab(index)) {
        SetActivePage(p);
    }
}

void TPageControl::SetTabPosition(TTabPosition p) {
    assign(tabPosition_, p);
}

void TPageControl::pickTab(int tabIndex) {
    userAction([this, tabIndex] {
        TTabSheet* p = visibleTab(tabIndex);
        if (!p || p == active_) {
            return;
        }
        SetActivePage(p);
        if (OnChange) {
            OnChange(this);
        }
    });
}

TTabSheet::TTabSheet(TComponent* owner, TPageControl* pageControl, std::string name)
    : TWinControl(owner, pageControl, std::move(name)), pageControl_(pageControl) {
    SetAlign(TAlign::alClient);
    if (pageControl_) {
        pageControl_->addPage(this);
    }
}

TTabSheet::~TTabSheet() {
    if (pageControl_ && Parent() == pageControl_) {
        pageControl_->removePage(this);
    }
}

void TTabSheet::SetCaption(std::string caption) {
    if (!update(caption_, std::move(caption), Change::Caption)) {
        return;
    }
    if (pageControl_) {
        pageControl_->notify(Change::Items);
    }
}

void TTabSheet::SetTabVisible(bool on) {
    if (on == tabVisible_) {
        return;
    }
    tabVisible_ = on;
    if (pageControl_) {
        pageControl_->notify(Change::Items);
    }
}

int TTabSheet::PageIndex() const {
    if (!pageControl_) {
        return -1;
    }
    const auto& pages = pageControl_->pages_;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

bool TTabSheet::shownInParent() const {
    return !pageControl_ || pageControl_->ActivePage() == this;
}

}  // namespace duvo
