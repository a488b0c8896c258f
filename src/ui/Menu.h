#pragma once
// A form's main menu: items with captions ("-" is a separator), shortcuts,
// hints and submenus. A disabled item does nothing, through its entry or its
// shortcut; a hidden menu still answers the shortcuts of its enabled items.

#include <cstddef>
#include <string>
#include <vector>

#include "ui/Component.h"
#include "ui/Events.h"
#include "ui/Keys.h"
#include "ui/Picture.h"

namespace duvo {

class TForm;
class TMainMenu;

class TMenuItem : public TComponent {
public:
    // parent: the item whose submenu holds this one (a menu's Items() for the bar).
    TMenuItem(TComponent* owner, TMenuItem* parent, std::string name);
    ~TMenuItem() override;

    TMenuItem* Parent() const { return parent_; }
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    const std::vector<TMenuItem*>& items() const { return items_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool IsLine() const { return caption_ == "-"; }
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut shortCut);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Checked() const { return checked_; }
    // Checking a radio item unchecks the radio items of its group beside it.
    void SetChecked(bool checked);
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool on);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index) { groupIndex_ = index; }
    const std::string& Hint() const { return hint_; }
    void SetHint(std::string hint);
    // The small picture beside the caption.
    const TPicture& Bitmap() const { return bitmap_; }
    void SetBitmap(TPicture bitmap);
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context) { helpContext_ = context; }

    TNotifyEvent OnClick;
    // Runs OnClick when the item is enabled.
    void Click();

    // The menu that holds this item, and its form.
    TMainMenu* menu() const;
    TForm* form() const;

    // User actions: choosing the entry (every menu above it must be open to a
    // person: visible and enabled), and highlighting it (the hint).
    void clickByUser();
    void hover();

private:
    friend class TMainMenu;
    TMenuItem* findShortCut(TShortCut sc);
    bool enabledChain() const;

    TMenuItem* parent_;
    TMainMenu* menu_ = nullptr;
    std::vector<TMenuItem*> items_;
    std::string caption_;
    TShortCut shortCut_ = scNone;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    bool radioItem_ = false;
    int groupIndex_ = 0;
    std::string hint_;
    TPicture bitmap_;
    int helpContext_ = 0;
};

class TMainMenu : public TComponent {
public:
    TMainMenu(TComponent* owner, std::string name);

    // The root whose submenu is the menu bar.
    TMenuItem* Items() const { return root_; }
    bool AutoHotkeys() const { return autoHotkeys_; }
    void SetAutoHotkeys(bool on) { autoHotkeys_ = on; }

    // Runs the enabled item with this shortcut; false when none takes the key.
    bool dispatchShortCut(TShortCut sc);

private:
    TMenuItem* root_;
    bool autoHotkeys_ = true;
};

}  // namespace duvo
