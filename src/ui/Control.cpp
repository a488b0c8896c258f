#include "ui/Control.h"

#include <algorithm>

#include "common/Utf8.h"
#include "ui/Application.h"
#include "ui/Errors.h"
#include "ui/Form.h"
#include "ui/Menu.h"

namespace duvo {

TControl::TControl(TComponent* owner, TWinControl* parent, std::string name)
    : TComponent(owner, std::move(name)), parent_(parent) {
    if (parent_) {
        parent_->insertControl(this);
    }
}

TControl::~TControl() {
    if (parent_) {
        parent_->removeControl(this);
    }
    if (Application) {
        Application->controlGone(this);
    }
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) {
        return;
    }
    if (parent_) {
        parent_->removeControl(this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->insertControl(this);
        if (isWindowed()) {
            parent_->tabList_.push_back(static_cast<TWinControl*>(this));
        }
    }
    notify(Change::Property);
    requestRealign();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) {
        return;
    }
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    notify(Change::Bounds);
    if (align_ != TAlign::alNone) {
        requestRealign();
    }
}

void TControl::SetAlign(TAlign align) {
    if (align == align_) {
        return;
    }
    align_ = align;
    requestRealign();
}

void TControl::requestRealign() {
    if (parent_ && align_ != TAlign::alNone) {
        parent_->realign();
    }
}

void TControl::SetVisible(bool visible) {
    if (!update(visible_, visible, Change::Visible)) {
        return;
    }
    requestRealign();
}

void TControl::SetEnabled(bool enabled) {
    update(enabled_, enabled, Change::Enabled);
}

TColor TControl::Color() const {
    if (parentColor_ && parent_) {
        return parent_->Color();
    }
    return color_;
}

void TControl::SetColor(TColor color) {
    TColor before = Color();
    color_ = color;
    parentColor_ = false;
    if (before != color) {
        notify(Change::Color);
        propagateColor();
    }
}

void TControl::SetParentColor(bool on) {
    if (!update(parentColor_, on, Change::Color)) {
        return;
    }
    propagateColor();
}

void TControl::parentColorChanged() {
    if (parentColor_) {
        notify(Change::Color);
    }
}

const TFont& TControl::Font() const {
    if (parentFont_ && parent_) {
        return parent_->Font();
    }
    return font_;
}

void TControl::SetFont(const TFont& font) {
    TFont before = Font();
    font_ = font;
    parentFont_ = false;
    if (!(before == font)) {
        notify(Change::Font);
        fontChanged();
        propagateFont();
    }
}

void TControl::SetFontColor(TColor color) {
    TFont f = Font();
    f.Color = color;
    SetFont(f);
}

void TControl::SetParentFont(bool on) {
    if (on == parentFont_) {
        return;
    }
    if (!on) {
        font_ = Font();
    }
    parentFont_ = on;
    notify(Change::Font);
    fontChanged();
    propagateFont();
}

void TControl::parentFontChanged() {
    if (parentFont_) {
        notify(Change::Font);
        fontChanged();
    }
}

void TControl::postChange(const TNotifyEvent& onChange) {
    if (!onChange) {
        return;
    }
    if (Application) {
        Application->runPosted([&] { onChange(this); });
    } else {
        onChange(this);
    }
}

void TControl::SetHint(std::string hint) {
    update(hint_, std::move(hint), Change::Hint);
}

void TControl::SetShowHint(bool on) {
    update(showHint_, on, Change::Property);
}

void TControl::BringToFront() {
    if (parent_) {
        auto& list = parent_->controls_;
        list.erase(std::find(list.begin(), list.end(), this));
        list.push_back(this);
        notify(Change::ZOrder);
    } else if (auto* form = dynamic_cast<TForm*>(this)) {
        notify(Change::ZOrder);
        if (form->Visible() && Application) {
            Application->formActivated(form);
        }
    }
}

void TControl::SendToBack() {
    if (parent_) {
        auto& list = parent_->controls_;
        list.erase(std::find(list.begin(), list.end(), this));
        list.insert(list.begin(), this);
    }
    notify(Change::ZOrder);
}

TForm* TControl::parentForm() const {
    const TControl* top = this;
    while (top->parent_) {
        top = top->parent_;
    }
    return dynamic_cast<TForm*>(const_cast<TControl*>(top));
}

bool TControl::showing() const {
    for (const TControl* c = this; c; c = c->parent_) {
        if (!c->visible_ || !c->shownInParent()) {
            return false;
        }
    }
    return true;
}

bool TControl::enabledChain() const {
    for (const TControl* c = this; c; c = c->parent_) {
        if (!c->enabled_) {
            return false;
        }
    }
    return true;
}

namespace {

// The sibling lying above c at the point (in the parent's coordinates), if any.
// Windowed controls lie above graphic ones; within a kind, later is higher.
const TControl* coverAt(const TControl* c, int x, int y) {
    const TWinControl* parent = c->Parent();
    const auto& list = parent->controls();
    bool above = false;
    const TControl* found = nullptr;
    for (const TControl* s : list) {
        if (s == c) {
            above = true;
            continue;
        }
        bool higher = (s->isWindowed() && !c->isWindowed()) || (above && s->isWindowed() == c->isWindowed());
        if (higher && s->Visible() && s->showing() && s->BoundsRect().contains(x, y)) {
            found = s;
        }
    }
    return found;
}

const TControl* controlUnderCentre(const TControl* target) {
    const TControl* hit = target;
    TPoint reach = target->reachPoint();
    int x = target->Left() + reach.X;
    int y = target->Top() + reach.Y;
    for (const TControl* c = target; c->Parent(); c = c->Parent()) {
        if (const TControl* cover = coverAt(c, x, y)) {
            hit = cover;
        }
        x += c->Parent()->Left();
        y += c->Parent()->Top();
    }
    return hit;
}

}  // namespace

bool TControl::covered() const {
    return controlUnderCentre(this) != this;
}

bool TControl::usableByUser() const {
    return showing() && enabledChain() && !covered() && !blockedByModal(this);
}

void TControl::Click() {
    if (OnClick) {
        OnClick(this);
    }
}

void TControl::runUserAction(const std::function<void()>& body, bool needsReach, bool activates) {
    auto run = [&] {
        if (needsReach && !usableByUser()) {
            return;
        }
        TForm* form = parentForm();
        if (activates && Application && form && form->showing() && !blockedByModal(form)) {
            Application->formActivated(form);
        }
        body();
    };
    if (Application) {
        Application->runEvent(run);
    } else {
        run();
    }
}

void TControl::clickByUser() {
    runUserAction([this] {
        if (isWindowed()) {
            auto* w = static_cast<TWinControl*>(this);
            if (w->focusOnClick_ && w->CanFocus() && !w->Focused()) {
                w->SetFocus();
            }
        }
        userClick();
    });
}

void TControl::hover() {
    runUserAction(
        [this] {
            if (!showing() || !Application) {
                return;
            }
            const TControl* c = controlUnderCentre(this);
            while (c && c->Hint().empty()) {
                c = c->Parent();
            }
            Application->SetHint(GetLongHint(c ? c->Hint() : std::string()));
        },
        false, false);
}

TWinControl::TWinControl(TComponent* owner, TWinControl* parent, std::string name)
    : TControl(owner, parent, std::move(name)) {
    if (parent) {
        parent->tabList_.push_back(this);
    }
}

TWinControl::~TWinControl() {
    for (TControl* c : controls_) {
        c->parent_ = nullptr;
    }
    controls_.clear();
    tabList_.clear();
}

void TWinControl::insertControl(TControl* c) {
    controls_.push_back(c);
    notify(Change::Children);
}

void TWinControl::removeControl(TControl* c) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), c), tabList_.end());
    notify(Change::Children);
}

void TWinControl::makeFocusable() {
    focusOnClick_ = true;
    SetTabStop(true);
}

void TWinControl::SetTabStop(bool on) {
    update(tabStop_, on, Change::Property);
}

int TWinControl::TabOrder() const {
    if (!Parent()) {
        return 0;
    }
    const auto& list = Parent()->tabList_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int order) {
    if (!Parent()) {
        return;
    }
    auto& list = Parent()->tabList_;
    list.erase(std::find(list.begin(), list.end(), this));
    order = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + order, this);
}

void TWinControl::collectTabOrder(std::vector<TWinControl*>& out) const {
    for (TWinControl* w : tabList_) {
        out.push_back(w);
        w->collectTabOrder(out);
    }
}

std::vector<TWinControl*> TWinControl::tabOrderList() const {
    std::vector<TWinControl*> out;
    collectTabOrder(out);
    return out;
}

bool TWinControl::Focused() const {
    TForm* form = parentForm();
    return form && form != this && form->ActiveControl() == this;
}

bool TWinControl::CanFocus() const {
    TForm* form = parentForm();
    if (form && (!form->Visible() || !form->Enabled())) {
        return false;
    }
    return showing() && enabledChain();
}

void TWinControl::SetFocus() {
    TForm* form = parentForm();
    if (!CanFocus()) {
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    }
    if (form && form != this) {
        form->SetActiveControl(this);
    }
}

void TWinControl::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
    std::vector<TWinControl*> list = tabOrderList();
    if (list.empty()) {
        return;
    }
    int n = static_cast<int>(list.size());
    auto it = std::find(list.begin(), list.end(), current);
    int start = it == list.end() ? (forward ? -1 : n) : static_cast<int>(it - list.begin());
    for (int step = 1; step <= n; ++step) {
        int i = ((start + (forward ? step : -step)) % n + n) % n;
        TWinControl* w = list[static_cast<std::size_t>(i)];
        if (w != current && w->CanFocus() && (!checkTabStop || w->TabStop())) {
            w->SetFocus();
            return;
        }
    }
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    bool resized = width != Width() || height != Height();
    TControl::SetBounds(left, top, width, height);
    if (resized) {
        realign();
    }
}

void TWinControl::realign() {
    int l = 0;
    int t = 0;
    int r = ClientWidth();
    int b = ClientHeight();
    for (TAlign pass : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
        for (TControl* c : controls_) {
            if (c->align_ != pass || !c->visible_) {
                continue;
            }
            int w = c->width_;
            int h = c->height_;
            switch (pass) {
                case TAlign::alTop:
                    c->TControl::SetBounds(l, t, r - l, h);
                    t += h;
                    break;
                case TAlign::alBottom:
                    c->TControl::SetBounds(l, b - h, r - l, h);
                    b -= h;
                    break;
                case TAlign::alLeft:
                    c->TControl::SetBounds(l, t, w, b - t);
                    l += w;
                    break;
                case TAlign::alRight:
                    c->TControl::SetBounds(r - w, t, w, b - t);
                    r -= w;
                    break;
                default:
                    c->TControl::SetBounds(l, t, r - l, b - t);
                    break;
            }
            if (c->isWindowed()) {
                static_cast<TWinControl*>(c)->realign();
            }
        }
    }
}

void TWinControl::parentColorChanged() {
    if (ParentColor()) {
        notify(Change::Color);
        propagateColor();
    }
}

void TWinControl::parentFontChanged() {
    if (ParentFont()) {
        notify(Change::Font);
        fontChanged();
        propagateFont();
    }
}

void TWinControl::propagateColor() {
    for (TControl* c : controls_) {
        c->parentColorChanged();
    }
}

void TWinControl::propagateFont() {
    for (TControl* c : controls_) {
        c->parentFontChanged();
    }
}

bool TWinControl::keyPressChain(char32_t& key) {
    TForm* form = parentForm();
    if (form && form != this && form->KeyPreview() && form->OnKeyPress) {
        form->OnKeyPress(form, key);
        if (key == 0) {
            return false;
        }
    }
    if (OnKeyPress) {
        OnKeyPress(this, key);
    }
    return key != 0;
}

KeyResult TWinControl::keyDownRoute(std::uint16_t key, TShiftState shift) {
    const std::uint16_t original = key;
    TForm* form = parentForm();
    if (form && form->Menu() && form->Menu()->dispatchShortCut(ShortCut(key, shift))) {
        return KeyResult::ShortCut;
    }
    if (form && form != this && form->KeyPreview() && form->OnKeyDown) {
        form->OnKeyDown(form, key, shift);
        if (key == 0) {
            return KeyResult::Dropped;
        }
    }
    if (OnKeyDown) {
        OnKeyDown(this, key, shift);
        if (key == 0) {
            return KeyResult::Dropped;
        }
    }
    if (key != original) {
        keyDownDefault(key, shift);
        return KeyResult::Dropped;
    }
    keyDownDefault(key, shift);
    return KeyResult::Passed;
}

void TWinControl::keyDownDefault(std::uint16_t& key, TShiftState shift) {
    TForm* form = parentForm();
    switch (key) {
        case VK_TAB:
            if (form && !shift.Ctrl && !shift.Alt) {
                form->SelectNext(form == this ? nullptr : this, !shift.Shift, true);
            }
            break;
        case VK_RETURN: {
            if (form && !defaultButton()) {
                for (TWinControl* w : form->tabOrderList()) {
                    if (w->defaultButton() && w->usableByUser()) {
                        w->Click();
                        return;
                    }
                }
            }
            char32_t ch = kCharEnter;
            if (keyPressChain(ch)) {
                keyPressDefault(ch);
            }
            break;
        }
        case VK_BACK:
        case VK_ESCAPE: {
            char32_t ch = key == VK_BACK ? kCharBackspace : char32_t(27);
            if (keyPressChain(ch)) {
                keyPressDefault(ch);
            }
            break;
        }
        default:
            break;
    }
}

void TWinControl::keyPressDefault(char32_t) {}

void TWinControl::doExit() {
    if (OnExit) {
        OnExit(this);
    }
}

namespace {

// The control that gets a key sent to w: a form passes it to its focused control.
TWinControl* keyTarget(TWinControl* w) {
    if (auto* form = dynamic_cast<TForm*>(w)) {
        TWinControl* active = form->ActiveControl();
        if (active && active->CanFocus()) {
            return active;
        }
    }
    return w;
}

}  // namespace

bool blockedByModal(const TControl* c) {
    if (!Application || !Application->modalForm()) {
        return false;
    }
    const TForm* form = c->parentForm();
    return !form || Application->disabledByModal(form);
}

bool prepareForKeys(TWinControl* target) {
    if (blockedByModal(target)) {
        return false;
    }
    if (dynamic_cast<TForm*>(target)) {
        return target->showing() && target->Enabled();
    }
    if (target->Focused()) {
        return target->CanFocus();
    }
    if (!target->usableByUser() || !target->CanFocus()) {
        return false;
    }
    target->SetFocus();
    return true;
}

KeyResult TWinControl::pressKey(std::uint16_t key, TShiftState shift) {
    TWinControl* target = keyTarget(this);
    KeyResult result = KeyResult::Ignored;
    target->runUserAction(
        [target, key, shift, &result] {
            if (prepareForKeys(target)) {
                result = target->keyDownRoute(key, shift);
            }
        },
        false);
    return result;
}

void TWinControl::typeKey(char32_t key) {
    TWinControl* target = keyTarget(this);
    target->runUserAction(
        [target, key] {
            if (!prepareForKeys(target)) {
                return;
            }
            char32_t k = key;
            if (target->keyPressChain(k)) {
                target->keyPressDefault(k);
            }
        },
        false);
}

void TWinControl::typeText(const std::string& text) {
    for (char32_t c : decodeUtf8(text)) {
        typeKey(c);
    }
}

void TWinControl::focusByUser() {
    runUserAction([this] {
        if (CanFocus() && !Focused()) {
            SetFocus();
        }
    });
}

}  // namespace duvo
