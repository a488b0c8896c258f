#include "ui/Menu.h"

#include <algorithm>

#include "ui/Application.h"
#include "ui/Form.h"

namespace duvo {

TMenuItem::TMenuItem(TComponent* owner, TMenuItem* parent, std::string name)
    : TComponent(owner, std::move(name)), parent_(parent) {
    if (parent_) {
        parent_->items_.push_back(this);
    }
}

TMenuItem::~TMenuItem() {
    for (TMenuItem* child : items_) {
        child->parent_ = nullptr;
    }
    if (parent_) {
        auto& list = parent_->items_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void TMenuItem::SetCaption(std::string caption) {
    update(caption_, std::move(caption), Change::Caption);
}

void TMenuItem::SetShortCut(TShortCut shortCut) {
    assign(shortCut_, shortCut);
}

void TMenuItem::SetEnabled(bool enabled) {
    update(enabled_, enabled, Change::Enabled);
}

void TMenuItem::SetVisible(bool visible) {
    update(visible_, visible, Change::Visible);
}

void TMenuItem::SetChecked(bool checked) {
    if (!update(checked_, checked, Change::Checked)) {
        return;
    }
    if (checked_ && radioItem_ && parent_) {
        for (TMenuItem* sibling : parent_->items_) {
            if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_) {
                sibling->SetChecked(false);
            }
        }
    }
}

void TMenuItem::SetRadioItem(bool on) {
    assign(radioItem_, on);
}

void TMenuItem::SetHint(std::string hint) {
    assign(hint_, std::move(hint), Change::Hint);
}

void TMenuItem::SetBitmap(TPicture bitmap) {
    assign(bitmap_, std::move(bitmap));
}

void TMenuItem::Click() {
    if (enabled_ && OnClick) {
        OnClick(this);
    }
}

TMainMenu* TMenuItem::menu() const {
    const TMenuItem* top = this;
    while (top->parent_) {
        top = top->parent_;
    }
    return top->menu_;
}

TForm* TMenuItem::form() const {
    TMainMenu* m = menu();
    return m ? dynamic_cast<TForm*>(m->Owner()) : nullptr;
}

bool TMenuItem::enabledChain() const {
    for (const TMenuItem* i = this; i; i = i->parent_) {
        if (!i->enabled_) {
            return false;
        }
    }
    return true;
}

TMenuItem* TMenuItem::findShortCut(TShortCut sc) {
    for (TMenuItem* child : items_) {
        if (child->shortCut_ == sc) {
            return child;
        }
        if (TMenuItem* found = child->findShortCut(sc)) {
            return found;
        }
    }
    return nullptr;
}

namespace {

bool reachable(const TMenuItem* item) {
    TForm* form = item->form();
    if (!form || !form->showing() || form->Menu() != item->menu() || blockedByModal(form)) {
        return false;
    }
    for (const TMenuItem* i = item; i->Parent(); i = i->Parent()) {
        if (!i->Visible() || !i->Enabled()) {
            return false;
        }
    }
    return true;
}

void runEvent(const std::function<void()>& body) {
    if (Application) {
        Application->runEvent(body);
    } else {
        body();
    }
}

}  // namespace

void TMenuItem::clickByUser() {
    runEvent([this] {
        if (reachable(this) && !IsLine()) {
            Click();
        }
    });
}

void TMenuItem::hover() {
    runEvent([this] {
        TForm* form = this->form();
        if (Application && form && form->showing()) {
            Application->SetHint(GetLongHint(hint_));
        }
    });
}

TMainMenu::TMainMenu(TComponent* owner, std::string name)
    : TComponent(owner, std::move(name)), root_(new TMenuItem(this, nullptr, {})) {
    root_->menu_ = this;
}

bool TMainMenu::dispatchShortCut(TShortCut sc) {
    if (sc == scNone) {
        return false;
    }
    TMenuItem* item = root_->findShortCut(sc);
    if (!item || !item->enabledChain()) {
        return false;
    }
    item->Click();
    return true;
}

}  // namespace duvo
