#pragma once
// The root of the window model: a component owns the components created with
// it as owner and deletes them, last created first, when it goes.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/ControlView.h"

namespace duvo {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner, std::string name = {});
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(static_cast<std::size_t>(index)); }
    // An owned component by name, or nullptr.
    TComponent* FindComponent(std::string_view name) const;

    // The front's observer; nullptr detaches it.
    void setView(ControlView* view) { view_ = view; }
    ControlView* view() const { return view_; }

protected:
    void notify(Change what);
    // Property setters: assign stores the value and tells the view; update
    // does so only when the value differs, and says whether it did.
    template <class T, class V>
    void assign(T& field, V&& value, Change what = Change::Property) {
        field = std::forward<V>(value);
        notify(what);
    }
    template <class T, class V>
    bool update(T& field, V&& value, Change what) {
        if (field == value) {
            return false;
        }
        field = std::forward<V>(value);
        notify(what);
        return true;
    }
    // Deletes the owned components now; a form calls it before its own members go.
    void destroyComponents();

private:
    void insertComponent(TComponent* c) { components_.push_back(c); }
    void removeComponent(TComponent* c);

    TComponent* owner_;
    std::string name_;
    std::vector<TComponent*> components_;
    ControlView* view_ = nullptr;
};

}  // namespace duvo
