#pragma once
// Tabbed pages. Only the active page shows; a page whose tab is hidden keeps
// its place in Pages but has no tab index. Changing the page from code runs
// nothing; a person's choice of a tab runs OnChange.

#include <cstddef>
#include <string>
#include <vector>

#include "ui/Control.h"

namespace duvo {

class TTabSheet;

enum class TTabPosition { tpTop, tpBottom, tpLeft, tpRight };

class TPageControl : public TWinControl {
public:
    TPageControl(TComponent* owner, TWinControl* parent, std::string name);
    ~TPageControl() override;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    TTabSheet* ActivePage() const { return active_; }
    void SetActivePage(TTabSheet* page);
    // The index among the visible tabs of the active page, or -1.
    int TabIndex() const;
    void SetTabIndex(int index);
    TTabPosition TabPosition() const { return tabPosition_; }
    void SetTabPosition(TTabPosition p);

    TNotifyEvent OnChange;

    // User action: the person clicks the tab with this index among the visible tabs.
    void pickTab(int tabIndex);

private:
    friend class TTabSheet;
    void addPage(TTabSheet* page);
    void removePage(TTabSheet* page);
    TTabSheet* visibleTab(int tabIndex) const;

    std::vector<TTabSheet*> pages_;
    TTabSheet* active_ = nullptr;
    TTabPosition tabPosition_ = TTabPosition::tpTop;
};

class TTabSheet : public TWinControl {
public:
    TTabSheet(TComponent* owner, TPageControl* pageControl, std::string name);
    ~TTabSheet() override;

    TPageControl* PageControl() const { return pageControl_; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool on);
    int PageIndex() const;

protected:
    bool shownInParent() const override;

private:
    friend class TPageControl;
    TPageControl* pageControl_;
    std::string caption_;
    bool tabVisible_ = true;
};

}  // namespace duvo
