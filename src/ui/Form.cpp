#include "ui/Form.h"

#include <algorithm>

#include "ui/Application.h"
#include "ui/Errors.h"
#include "ui/Menu.h"

namespace duvo {

TForm::TForm(TComponent* owner, std::string name) : TWinControl(owner, nullptr, std::move(name)) {
    TControl::SetVisible(false);
    SetFont(TFont{});
    if (Application) {
        Application->formCreated(this);
    }
}

TForm::~TForm() {
    if (OnDestroy) {
        try {
            OnDestroy(this);
        } catch (const std::exception& e) {
            if (Application) {
                Application->ShowException(e);
            }
        }
    }
    destroyComponents();
    if (Application) {
        Application->formDestroyed(this);
    }
}

void TForm::SetCaption(std::string caption) {
    update(caption_, std::move(caption), Change::Caption);
}

int TForm::frameWidth() const {
    switch (borderStyle_) {
        case TFormBorderStyle::bsNone:
            return 0;
        case TFormBorderStyle::bsSizeable:
        case TFormBorderStyle::bsSizeToolWin:
            return 8;
        default:
            return 6;
    }
}

int TForm::frameHeight() const {
    int menu = menu_ ? 20 : 0;
    switch (borderStyle_) {
        case TFormBorderStyle::bsNone:
            return menu;
        case TFormBorderStyle::bsToolWindow:
            return 6 + 18 + menu;
        case TFormBorderStyle::bsSizeToolWin:
            return 8 + 18 + menu;
        case TFormBorderStyle::bsSizeable:
            return 8 + 23 + menu;
        default:
            return 6 + 23 + menu;
    }
}

void TForm::SetClientSize(int w, int h) {
    SetBounds(Left(), Top(), w + frameWidth(), h + frameHeight());
}

void TForm::SetBounds(int left, int top, int width, int height) {
    width = std::max(width, constraints_.MinWidth);
    height = std::max(height, constraints_.MinHeight);
    if (constraints_.MaxWidth > 0) {
        width = std::min(width, constraints_.MaxWidth);
    }
    if (constraints_.MaxHeight > 0) {
        height = std::min(height, constraints_.MaxHeight);
    }
    TWinControl::SetBounds(left, top, width, height);
}

void TForm::SetConstraints(const TSizeConstraints& c) {
    assign(constraints_, c);
    SetBounds(Left(), Top(), Width(), Height());
}

void TForm::SetBorderStyle(TFormBorderStyle s) {
    int w = ClientWidth();
    int h = ClientHeight();
    assign(borderStyle_, s);
    SetClientSize(w, h);
}

void TForm::SetBorderIcons(const TBorderIcons& icons) {
    assign(borderIcons_, icons);
}

void TForm::SetPosition(TPosition p) {
    assign(position_, p);
}

void TForm::SetFormStyle(TFormStyle s) {
    assign(formStyle_, s);
}

void TForm::SetWindowState(TWindowState s) {
    assign(windowState_, s);
}

void TForm::SetAutoSize(bool on) {
    autoSize_ = on;
    if (on) {
        sizeToContent();
    }
}

void TForm::SetMenu(TMainMenu* menu) {
    int w = ClientWidth();
    int h = ClientHeight();
    assign(menu_, menu);
    SetClientSize(w, h);
}

void TForm::SetAutoScroll(bool on) {
    assign(autoScroll_, on);
}

int TForm::VertScrollRange() const {
    int bottom = 0;
    for (TControl* c : controls()) {
        if (c->Visible()) {
            bottom = std::max(bottom, c->Top() + c->Height());
        }
    }
    return std::max(0, bottom - ClientHeight());
}

void TForm::SetVertScrollPosition(int position) {
    update(vertScroll_, std::clamp(position, 0, autoScroll_ ? VertScrollRange() : 0), Change::Property);
}

void TForm::sizeToContent() {
    int right = 0;
    int bottom = 0;
    for (TControl* c : controls()) {
        if (c->Visible() && c->Align() == TAlign::alNone) {
            right = std::max(right, c->Left() + c->Width());
            bottom = std::max(bottom, c->Top() + c->Height());
        }
    }
    if (right > 0 && bottom > 0) {
        SetClientSize(right, bottom);
    }
}

void TForm::SetActiveControl(TWinControl* control) {
    if (control == activeControl_) {
        return;
    }
    if (control && Visible() && !control->CanFocus()) {
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    }
    TWinControl* old = activeControl_;
    activeControl_ = control;
    notify(Change::Focus);
    if (Visible()) {
        if (old) {
            old->doExit();
        }
        if (control && control->OnEnter) {
            control->OnEnter(control);
        }
    }
}

bool TForm::Active() const {
    return Application && Application->ActiveForm() == this;
}

void TForm::Show() {
    SetVisible(true);
    BringToFront();
}

void TForm::SetVisible(bool visible) {
    if (visible == Visible()) {
        return;
    }
    if (visible && autoSize_) {
        sizeToContent();
    }
    TWinControl::SetVisible(visible);
    if (visible) {
        if (OnShow) {
            OnShow(this);
        }
        if (!activeControl_ || !activeControl_->CanFocus()) {
            activeControl_ = nullptr;
            SelectNext(nullptr, true, true);
        }
        if (Application) {
            Application->formActivated(this);
        }
    } else {
        if (OnHide) {
            OnHide(this);
        }
        if (Application) {
            Application->updateActive();
        }
    }
}

TModalResult TForm::ShowModal() {
    if (Visible() || !Enabled() || modal_) {
        throw EInvalidOperation("Cannot make a visible window modal");
    }
    if (!Application) {
        throw EInvalidOperation("Cannot make a visible window modal");
    }
    return Application->runModalLoop(*this);
}

void TForm::beginModal() {
    modal_ = true;
    modalEnded_ = false;
    modalFailure_ = nullptr;
    modalResult_ = mrNone;
}

void TForm::endModal() {
    modal_ = false;
    if (modalFailure_) {
        std::exception_ptr failure = modalFailure_;
        modalFailure_ = nullptr;
        std::rethrow_exception(failure);
    }
}

void TForm::abandonModal() {
    modal_ = false;
    modalFailure_ = nullptr;
}

void TForm::closeModal() {
    TCloseAction action = TCloseAction::caHide;
    try {
        if (OnClose) {
            OnClose(this, action);
        }
    } catch (...) {
        modalFailure_ = std::current_exception();
        action = TCloseAction::caHide;
    }
    if (action == TCloseAction::caNone) {
        modalResult_ = mrNone;
        return;
    }
    modalEnded_ = true;
    if (action == TCloseAction::caFree && Application) {
        Application->release(this);
    }
    if (Application) {
        Application->GetPlatform().endModal(*this);
    }
}

void TForm::Close() {
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) {
        OnClose(this, action);
    }
    if (action == TCloseAction::caNone) {
        return;
    }
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    switch (action) {
        case TCloseAction::caMinimize:
            SetWindowState(TWindowState::wsMinimized);
            break;
        case TCloseAction::caFree:
            Hide();
            Release();
            break;
        default:
            Hide();
            break;
    }
}

void TForm::Update() {
    if (Application) {
        Application->GetPlatform().repaintNow(*this);
    }
}

void TForm::Release() {
    if (Application) {
        Application->release(this);
    }
}

void TForm::closeByUser() {
    runUserAction(
        [this] {
            if (Visible() && !blockedByModal(this)) {
                Close();
            }
        },
        false);
}

void TForm::activateByUser() {
    runUserAction(
        [this] {
            if (Visible() && Enabled() && !blockedByModal(this) && Application) {
                Application->formActivated(this);
            }
        },
        false);
}

void TForm::wheelByUser(int steps, TShiftState shift) {
    runUserAction(
        [this, steps, shift] {
            if (!Visible() || !Enabled() || blockedByModal(this)) {
                return;
            }
            const TMouseWheelUpDownEvent& handler = steps > 0 ? OnMouseWheelDown : OnMouseWheelUp;
            for (int i = 0; i < std::abs(steps); ++i) {
                bool handled = false;
                if (handler) {
                    handler(this, shift, TPoint{}, handled);
                }
            }
        },
        false);
}

void TForm::afterConstruction() {
    if (OnCreate) {
        OnCreate(this);
    }
}

void TForm::controlGone(TControl* control) {
    if (activeControl_ == control) {
        activeControl_ = nullptr;
    }
}

void TForm::activated() {
    if (OnActivate) {
        OnActivate(this);
    }
}

}  // namespace duvo
