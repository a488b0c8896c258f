#include "ui/Component.h"

#include <algorithm>

namespace duvo {

TComponent::TComponent(TComponent* owner, std::string name) : owner_(owner), name_(std::move(name)) {
    if (owner_) {
        owner_->insertComponent(this);
    }
}

TComponent::~TComponent() {
    destroyComponents();
    if (view_) {
        view_->changed(*this, Change::Destroyed);
    }
    if (owner_) {
        owner_->removeComponent(this);
    }
}

void TComponent::destroyComponents() {
    while (!components_.empty()) {
        TComponent* last = components_.back();
        delete last;  // removes itself from components_
    }
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    for (TComponent* c : components_) {
        if (c->name_ == name) {
            return c;
        }
    }
    return nullptr;
}

void TComponent::notify(Change what) {
    if (view_) {
        view_->changed(*this, what);
    }
}

void TComponent::removeComponent(TComponent* c) {
    auto it = std::find(components_.begin(), components_.end(), c);
    if (it != components_.end()) {
        components_.erase(it);
    }
}

}  // namespace duvo
