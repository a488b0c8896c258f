#include "ui/Application.h"

#include <algorithm>

#include "common/MathFunctions.h"
#include "common/Utf8.h"
#include "ui/Errors.h"

namespace duvo {

TApplication* Application = nullptr;

TApplication::TApplication(Platform& platform) : TComponent(nullptr, "Application"), platform_(platform) {
    Application = this;
    setMathErrorReporter([this](const std::string& text) {
        platform_.messageBox(title_, text, MsgButtons::Ok, MsgIcon::None);
    });
}

TApplication::~TApplication() {
    destroyComponents();
    setMathErrorReporter(nullptr);
    if (Application == this) {
        Application = nullptr;
    }
}

void TApplication::Run() {
    if (mainForm_ && !terminated_) {
        mainForm_->Show();
    }
    if (!terminated_) {
        platform_.runMessageLoop();
    }
}

void TApplication::Terminate() {
    terminated_ = true;
    platform_.quit();
}

void TApplication::ShowException(const std::exception& e) {
    std::string text = validUtf8(e.what());
    // The library ends a sentence only after a character above '.', so "!" or ")" stay last.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    platform_.errorBox(title_, text);
}

bool TApplication::HelpCommand(int command, long data) {
    TForm* active = ActiveForm();
    const std::string& file = active && !active->HelpFile().empty() ? active->HelpFile() : helpFile_;
    platform_.showHelp(file, command, data);
    return true;
}

MsgResult TApplication::MessageBox(const std::string& text, const std::string& caption, MsgButtons buttons,
                                   MsgIcon icon) {
    return platform_.messageBox(caption, validUtf8(text), buttons, icon);
}

void TApplication::SetHint(std::string hint) {
    if (hint == hint_) {
        return;
    }
    hint_ = std::move(hint);
    if (OnHint) {
        OnHint(this);
    }
}

TForm* TApplication::ActiveForm() const {
    for (auto it = activation_.rbegin(); it != activation_.rend(); ++it) {
        if ((*it)->Visible()) {
            return *it;
        }
    }
    return nullptr;
}

void TApplication::runEvent(const std::function<void()>& body) {
    if (eventDepth_ > 0) {
        body();
        return;
    }
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    {
        Depth depth(eventDepth_);
        runPosted(body);
    }
    afterEvent();
}

void TApplication::runPosted(const std::function<void()>& body) {
    try {
        body();
    } catch (const HarnessError&) {
        throw;
    } catch (const std::exception& e) {
        ShowException(e);
    }
}

void TApplication::runScript(const std::function<void()>& body) {
    body();
    if (eventDepth_ == 0) {
        afterEvent();
    }
}

void TApplication::afterEvent() {
    if (TForm* modal = modalForm(); modal && !modal->modalEnded()) {
        if (terminated_ && modal->ModalResult() == mrNone) {
            modal->SetModalResult(mrCancel);
        }
        if (modal->ModalResult() != mrNone) {
            modal->closeModal();
        }
    }
    if (modalStack_.empty()) {
        while (!released_.empty()) {
            TForm* form = released_.back();
            released_.pop_back();
            delete form;
        }
    }
}

bool TApplication::disabledByModal(const TForm* form) const {
    return std::any_of(modalDisabled_.begin(), modalDisabled_.end(),
                       [form](const auto& entry) { return entry.second == form; });
}

TForm* TApplication::programWindow() const {
    auto shown = std::find_if(forms_.begin(), forms_.end(),
                              [this](const TForm* f) { return f != mainForm_ && f->Visible(); });
    if (shown != forms_.end()) {
        return *shown;
    }
    return mainForm_ && mainForm_->Visible() ? mainForm_ : nullptr;
}

namespace {

// The latest form of the list that is shown, other than form.
TForm* lastShownBut(const std::vector<TForm*>& forms, const TForm& form) {
    auto it = std::find_if(forms.rbegin(), forms.rend(),
                           [&](const TForm* f) { return f != &form && f->Visible(); });
    return it == forms.rend() ? nullptr : *it;
}

}  // namespace

TForm* TApplication::ownerOf(const TForm& form) const {
    if (form.modal()) {
        return lastShownBut(activation_, form);
    }
    // The innermost modal form still shown: one that is closing is passed over.
    if (TForm* modal = disabledByModal(&form) ? nullptr : lastShownBut(modalStack_, form)) {
        return modal;
    }
    TForm* program = programWindow();
    return program == &form ? nullptr : program;
}

TModalResult TApplication::runModalLoop(TForm& form) {
    form.beginModal();
    for (TForm* other : forms_) {
        if (other != &form && other->Visible()) {
            modalDisabled_.emplace_back(&form, other);
        }
    }
    modalStack_.push_back(&form);
    int savedDepth = eventDepth_;
    eventDepth_ = 0;
    struct Restore {
        TApplication& app;
        TForm& form;
        int depth;
        ~Restore() {
            app.eventDepth_ = depth;
            auto& stack = app.modalStack_;
            stack.erase(std::remove(stack.begin(), stack.end(), &form), stack.end());
            std::erase_if(app.modalDisabled_, [this](const auto& entry) { return entry.first == &form; });
        }
    };
    {
        Restore restore{*this, form, savedDepth};
        try {
            form.Show();
            platform_.runModal(form);
        } catch (...) {
            form.abandonModal();
            form.SetVisible(false);
            throw;
        }
        form.SetVisible(false);
    }
    TModalResult result = form.ModalResult();
    form.endModal();
    return result;
}

void TApplication::formCreated(TForm* form) {
    forms_.push_back(form);
    notify(Change::Children);
    platform_.formCreated(*form);
}

void TApplication::formDestroyed(TForm* form) {
    auto drop = [form](std::vector<TForm*>& list) {
        list.erase(std::remove(list.begin(), list.end(), form), list.end());
    };
    drop(forms_);
    drop(activation_);
    drop(modalStack_);
    drop(released_);
    std::erase_if(modalDisabled_,
                  [form](const auto& entry) { return entry.first == form || entry.second == form; });
    if (mainForm_ == form) {
        mainForm_ = nullptr;
    }
    if (lastActive_ == form) {
        lastActive_ = nullptr;
    }
    notify(Change::Children);
}

void TApplication::formActivated(TForm* form) {
    activation_.erase(std::remove(activation_.begin(), activation_.end(), form), activation_.end());
    activation_.push_back(form);
    updateActive();
}

void TApplication::updateActive() {
    TForm* now = ActiveForm();
    if (now == lastActive_) {
        return;
    }
    lastActive_ = now;
    if (now) {
        now->activated();
    }
}

void TApplication::controlGone(TControl* control) {
    for (TForm* form : forms_) {
        form->controlGone(control);
    }
}

void TApplication::release(TForm* form) {
    if (std::find(released_.begin(), released_.end(), form) == released_.end()) {
        released_.push_back(form);
    }
}

std::string GetLongHint(const std::string& hint) {
    std::size_t bar = hint.find('|');
    return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

std::string GetShortHint(const std::string& hint) {
    std::size_t bar = hint.find('|');
    return bar == std::string::npos ? hint : hint.substr(0, bar);
}

void ShowMessage(const std::string& text) {
    if (Application) {
        Application->MessageBox(text, Application->Title());
    }
}

}  // namespace duvo
