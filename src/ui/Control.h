#pragma once
// Controls: a place in a parent, bounds, visibility, enabled state, colour,
// font and hint. TWinControl adds children, the tab order, focus and keys.
//
// Properties set from code change state and run only the reactions the class
// library ran for them. The lower-case entry points (clickByUser, typeKey, ...)
// are what a person does: they respect visibility, enabled state, covers and
// modal windows, and a failure inside them goes to the application's error box.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/Colors.h"
#include "ui/Component.h"
#include "ui/Events.h"
#include "ui/Font.h"

namespace duvo {

class TWinControl;
class TForm;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// What became of a key that went down: no control could take it, a menu
// shortcut took it, a reaction dropped it or replaced it by another key, or it
// reached the control's own handling as it was. A front lets a native caret
// move follow only a key that passed, and the typed character only a key no
// shortcut took.
enum class KeyResult { Ignored, ShortCut, Dropped, Passed };

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    bool operator==(const TRect&) const = default;
};

class TControl : public TComponent {
public:
    TControl(TComponent* owner, TWinControl* parent, std::string name);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
    virtual int ClientWidth() const { return width_; }
    virtual int ClientHeight() const { return height_; }

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    virtual void Show() { SetVisible(true); }
    virtual void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);

    // The own colour, or the parent's while ParentColor is on.
    TColor Color() const;
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool on);

    // The own font, or the parent's while ParentFont is on.
    const TFont& Font() const;
    void SetFont(const TFont& font);
    void SetFontColor(TColor color);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool on);

    // "short|long"; either part may be missing.
    const std::string& Hint() const { return hint_; }
    void SetHint(std::string hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool on);

    void BringToFront();
    void SendToBack();

    TForm* parentForm() const;
    // Visible here and in every parent, the form included.
    bool showing() const;
    // Enabled here and in every parent.
    bool enabledChain() const;
    // Where a person's mouse reaches the control, in its own coordinates: the
    // centre, unless a part of the control stays free of a cover by design.
    virtual TPoint reachPoint() const { return {width_ / 2, height_ / 2}; }
    // Lies under a visible later sibling (of itself or of a parent) at its reach point.
    bool covered() const;
    // A person can reach it now: showing, enabled, uncovered, and not behind a modal window.
    bool usableByUser() const;

    TNotifyEvent OnClick;

    // Runs the click reaction at once, whatever the visible and enabled state.
    virtual void Click();

    // User actions.
    void clickByUser();
    // The mouse rests on the control: the application's hint follows it.
    void hover();

    virtual bool isWindowed() const { return false; }

protected:
    friend class TWinControl;
    // Shown among its siblings (a page control shows only its active page).
    virtual bool shownInParent() const { return true; }
    // What a mouse click does once the control is reachable.
    virtual void userClick() { Click(); }
    // Runs a person's action: the reachability check, then body, inside the
    // application's event boundary.
    template <class Body>
    void userAction(Body&& body);
    void runUserAction(const std::function<void()>& body, bool needsReach = true, bool activates = true);

    // Parent colour or font changed: children that follow it tell their view.
    virtual void parentColorChanged();
    virtual void parentFontChanged();
    virtual void propagateColor() {}
    virtual void propagateFont() {}
    // The font in effect changed (its own or the parent's).
    virtual void fontChanged() {}
    // A change reaction run by a write from code: the class library delivered
    // it by message, so its failure is shown at once and the writer goes on.
    void postChange(const TNotifyEvent& onChange);
    void requestRealign();

private:
    TWinControl* parent_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    TAlign align_ = TAlign::alNone;
    bool visible_ = true;
    bool enabled_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = false;
    TFont font_;
    bool parentFont_ = true;
    std::string hint_;
    bool showHint_ = false;
};

template <class Body>
void TControl::userAction(Body&& body) {
    runUserAction(std::function<void()>(std::forward<Body>(body)));
}

class TWinControl : public TControl {
public:
    TWinControl(TComponent* owner, TWinControl* parent, std::string name);
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    // Children in stacking order, the first created at the bottom.
    TControl* Controls(int index) const { return controls_.at(static_cast<std::size_t>(index)); }
    const std::vector<TControl*>& controls() const { return controls_; }

    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool on);
    int TabOrder() const;
    void SetTabOrder(int order);

    bool Focused() const;
    // Showing and enabled in a visible, enabled form.
    bool CanFocus() const;
    void SetFocus();
    // Moves the focus to the next (or previous) control after current, among
    // this control's descendants in tab order.
    void SelectNext(TWinControl* current, bool forward, bool checkTabStop);
    // Descendants in tab order, depth first.
    std::vector<TWinControl*> tabOrderList() const;

    void SetBounds(int left, int top, int width, int height) override;

    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    // User actions: a key goes down (menu shortcuts, key preview, the control's
    // reaction, then what the control does with it); a character is typed
    // (key preview, the control's key filter, then the control takes it).
    KeyResult pressKey(std::uint16_t key, TShiftState shift = {});
    void typeKey(char32_t key);
    void typeText(const std::string& text);
    void focusByUser();

    bool isWindowed() const override { return true; }

    // Lays out the children with an alignment inside the client area.
    void realign();

protected:
    friend class TControl;
    friend class TForm;
    // Controls a person types into or operates: a Tab stop by default, and a
    // click gives them the focus even when their Tab stop is taken away.
    void makeFocusable();
    // Key handling after the reactions: Tab moves the focus.
    virtual void keyDownDefault(std::uint16_t& key, TShiftState shift);
    // Takes a typed character once the reactions let it through.
    virtual void keyPressDefault(char32_t key);
    // The focus left the control for another one of its form: OnExit.
    virtual void doExit();
    // A key press reaction chain: the form's preview, then this control's.
    bool keyPressChain(char32_t& key);
    void parentColorChanged() override;
    void parentFontChanged() override;
    void propagateColor() override;
    void propagateFont() override;
    // The form's default button, which Enter clicks.
    virtual bool defaultButton() const { return false; }

private:
    KeyResult keyDownRoute(std::uint16_t key, TShiftState shift);
    void insertControl(TControl* c);
    void removeControl(TControl* c);
    void collectTabOrder(std::vector<TWinControl*>& out) const;

    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    bool tabStop_ = false;
    bool focusOnClick_ = false;
};

// A person's keys can reach the control (or form) now; the control takes the focus.
bool prepareForKeys(TWinControl* target);
// A modal window is up and this control's window was shown before it.
bool blockedByModal(const TControl* control);

}  // namespace duvo
